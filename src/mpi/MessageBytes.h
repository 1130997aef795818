#pragma once

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vantu {

// A message between processes that could not be read: cut short or not of this program.
class EMessageError : public std::runtime_error {
public:
  explicit EMessageError(const std::string& message) : std::runtime_error(message) {}
};

// Numbers are sent as their bytes: every process of a run is this program on machines of one
// kind, and a double must arrive exactly as it left.
class TMessageWriter {
public:
  template <class T>
  void Put(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const char*>(&value);
    bytes_.insert(bytes_.end(), bytes, bytes + sizeof(T));
  }
  void PutText(const std::string& text);

  const std::vector<char>& Bytes() const { return bytes_; }

private:
  std::vector<char> bytes_;
};

// Reads what a TMessageWriter wrote, in the same order; never past the end of the bytes.
class TMessageReader {
public:
  explicit TMessageReader(const std::vector<char>& bytes) : bytes_(bytes) {}

  template <class T>
  T Get() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, Take(sizeof(T)), sizeof(T));
    return value;
  }
  std::string GetText();
  // A count of items still to come. Every item is read through Take, so a count that the
  // rest of the message cannot hold ends in "A message ended early", and nothing is
  // allocated for it before.
  std::size_t GetCount();
  bool AtEnd() const { return position_ == bytes_.size(); }
  // Throws EMessageError unless every byte was read.
  void ExpectEnd() const;

private:
  const char* Take(std::size_t count);

  const std::vector<char>& bytes_;
  std::size_t position_ = 0;
};

}  // namespace vantu
