#include "arena/KeyLine.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "arena/ArenaFileError.h"
#include "foundations/Assertion.h"

namespace vantu {

namespace {

template <class Number>
bool convertWhole(const std::string& word, Number& value) {
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end;
}

}  // namespace

TKeyLine::TKeyLine(const std::vector<std::string>& Words, std::string FileName, int LineNumber,
                   std::filesystem::path Folder)
    : words_(Words),
      fileName_(std::move(FileName)),
      lineNumber_(LineNumber),
      folder_(std::move(Folder)) {
  Assert(!words_.empty());
}

const std::string& TKeyLine::Word(int Index) const {
  if (Index < 0 || static_cast<std::size_t>(Index) >= words_.size()) {
    Fail("the key \"" + Key() + "\" has too few values");
  }
  return words_[static_cast<std::size_t>(Index)];
}

double TKeyLine::Real(int Index) const {
  const std::string& word = Word(Index);
  double value = 0.0;
  if (!convertWhole(word, value)) Fail("'" + word + "' is not a valid floating point value");
  return value;
}

std::int32_t TKeyLine::Integer(int Index) const {
  const std::string& word = Word(Index);
  std::int32_t value = 0;
  if (!convertWhole(word, value)) Fail("'" + word + "' is not a valid integer value");
  return value;
}

bool TKeyLine::Boolean(int Index) const { return Word(Index) == "True"; }

std::string TKeyLine::ExistingFile(int Index) const {
  const std::filesystem::path name = folder_ / Word(Index);
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error)) return {};
  return name.lexically_normal().string();
}

void TKeyLine::Fail(const std::string& Message) const {
  throw EArenaFileError(fileName_, lineNumber_, Message);
}

}  // namespace vantu
