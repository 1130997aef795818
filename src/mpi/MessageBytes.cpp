#include "mpi/MessageBytes.h"

#include <cstdint>

namespace vantu {

void TMessageWriter::PutText(const std::string& text) {
  Put<std::uint64_t>(text.size());
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

std::string TMessageReader::GetText() {
  const std::size_t size = GetCount();
  const char* text = Take(size);
  return {text, size};
}

void TMessageReader::ExpectEnd() const {
  if (!AtEnd()) throw EMessageError("A message holds more than it should");
}

std::size_t TMessageReader::GetCount() { return static_cast<std::size_t>(Get<std::uint64_t>()); }

const char* TMessageReader::Take(std::size_t count) {
  if (count > bytes_.size() - position_) throw EMessageError("A message ended early");
  const char* start = bytes_.data() + position_;
  position_ += count;
  return start;
}

}  // namespace vantu
