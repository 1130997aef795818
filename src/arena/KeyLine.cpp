#include "arena/KeyLine.h"

#include <system_error>
#include <utility>

#include "arena/ArenaFileError.h"
#include "definitions/TextConversion.h"
#include "foundations/Assertion.h"

namespace vantu {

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

// Numbers are read as in robot files, so that both kinds of files agree on what a number is.
double TKeyLine::Real(int Index) const {
  try {
    return TextToReal(Word(Index));
  } catch (const EConvertError& error) {
    Fail(error.what());
  }
}

std::int32_t TKeyLine::Integer(int Index) const {
  try {
    return TextToInteger32(Word(Index));
  } catch (const EConvertError& error) {
    Fail(error.what());
  }
}

bool TKeyLine::Boolean(int Index) const { return Word(Index) == "True"; }

std::string TKeyLine::ExistingFile(int Index) const {
  const std::filesystem::path name = folder_ / Word(Index);
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error)) return {};
  return name.lexically_normal().string();
}

std::string TKeyLine::ImageFile(int Index) const {
  if (std::string beside = ExistingFile(Index); !beside.empty()) return beside;
  const std::string& name = Word(Index);
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(name, error);
  if (error || !std::filesystem::is_regular_file(full, error)) return name;
  return full.lexically_normal().string();
}

void TKeyLine::Fail(const std::string& Message) const {
  throw EArenaFileError(fileName_, lineNumber_, Message);
}

}  // namespace vantu
