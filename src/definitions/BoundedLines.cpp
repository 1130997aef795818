#include "definitions/BoundedLines.h"

namespace vantu {

TLineRead ReadBoundedLine(std::istream& stream, std::string& line) {
  line.clear();
  std::streambuf& buffer = *stream.rdbuf();
  bool anything = false;
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    if (c == '\n') return TLineRead::Line;
    if (line.size() == MaximumLineLength) return TLineRead::TooLong;
    line.push_back(static_cast<char>(c));
    anything = true;
  }
  stream.setstate(std::ios::eofbit);
  return anything ? TLineRead::Line : TLineRead::End;
}

}  // namespace vantu
