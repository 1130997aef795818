#include "foundations/LinesFile.h"

#include "foundations/AtomicFile.h"

namespace vantu {

void WriteLines(const std::string& fileName, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  WriteFileAtomically(fileName, text);
}

}  // namespace vantu
