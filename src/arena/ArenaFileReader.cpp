#include "arena/ArenaFileReader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <system_error>

#include "arena/Arena.h"
#include "arena/ArenaFileError.h"
#include "arena/InformationLine.h"
#include "arena/KeyLine.h"
#include "definitions/BoundedLines.h"

namespace vantu {

namespace {

class TArenaFileReader {
public:
  TArenaFileReader(const std::string& fileName, TArena& arena, std::vector<std::string>* log)
      : fileName_(fileName), arena_(arena), log_(log) {}

  void Read();

private:
  void open();
  bool nextLine();
  void logWords();
  void readAmbience();
  void readObject();
  void readBlock(bool logged, const std::function<void(const TKeyLine&)>& apply);
  [[noreturn]] void fail(const std::string& message) const;

  std::string fileName_;
  TArena& arena_;
  std::vector<std::string>* log_;
  std::filesystem::path folder_;  // relative texture names are taken from here
  std::ifstream stream_;
  TInformationLine line_;
  int lineNumber_ = 0;
};

void TArenaFileReader::Read() {
  open();
  if (log_ != nullptr) log_->clear();
  while (nextLine()) {
    logWords();
    if (line_.IsAmbience) {
      readAmbience();
    } else if (line_.IsArenaObject) {
      readObject();
    }
  }
}

void TArenaFileReader::open() {
  std::error_code error;
  // Only a regular file can be read to its end; a directory or a pipe could not.
  if (std::filesystem::is_regular_file(fileName_, error)) stream_.open(fileName_);
  if (!stream_.is_open()) throw EArenaFileError("Cannot open file \"" + fileName_ + "\"");
  folder_ = std::filesystem::absolute(fileName_, error).parent_path();
}

bool TArenaFileReader::nextLine() {
  std::string text;
  const TLineRead read = ReadBoundedLine(stream_, text);
  if (read == TLineRead::End) return false;
  ++lineNumber_;
  if (read == TLineRead::TooLong) {
    fail("the line is longer than " + std::to_string(MaximumLineLength) + " characters");
  }
  if (!text.empty() && text.back() == '\r') text.pop_back();
  line_.Clear();
  line_.SetText(text);
  line_.Parse();
  return true;
}

void TArenaFileReader::logWords() {
  if (log_ == nullptr) return;
  for (std::size_t i = 0; i < line_.Words.size(); ++i) {
    log_->push_back(std::to_string(i + 1) + " " + line_.Words[i]);
  }
}

void TArenaFileReader::readAmbience() {
  auto ambience = std::make_unique<TAmbience>();
  ambience->Name = line_.Words[1];
  readBlock(false, [&ambience](const TKeyLine& line) { ambience->ReadKeyLine(line); });
  arena_.SetAmbience(std::move(ambience));
}

void TArenaFileReader::readObject() {
  if (line_.Words.size() < 3) fail("an object header needs a name and a type");
  const std::string& typeName = line_.Words[2];
  std::unique_ptr<TArenaObject> object = CreateArenaObject(typeName);
  if (object == nullptr) fail("\"" + typeName + "\" is not an arena object type");
  if (line_.Words.size() == 3) object->Name = line_.Words[1];
  readBlock(true, [&object](const TKeyLine& line) { object->ReadKeyLine(line); });
  object->GenerateShapes();
  arena_.AddObject(std::move(object));
}

// Applies every line up to and including the end line; the end line matches no key.
void TArenaFileReader::readBlock(bool logged, const std::function<void(const TKeyLine&)>& apply) {
  const int headerLine = lineNumber_;
  do {
    if (!nextLine()) {
      throw EArenaFileError(fileName_, headerLine,
                            "the file ends inside the block opened on this line");
    }
    if (logged) logWords();
    apply(TKeyLine(line_.Words, fileName_, lineNumber_, folder_));
  } while (!line_.IsEnd);
}

void TArenaFileReader::fail(const std::string& message) const {
  throw EArenaFileError(fileName_, lineNumber_, message);
}

}  // namespace

void ReadArenaFile(const std::string& FileName, TArena& Arena, std::vector<std::string>* Log) {
  TArenaFileReader(FileName, Arena, Log).Read();
}

}  // namespace vantu
