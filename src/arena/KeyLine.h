#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vantu {

// One key line inside a block of an arena file: the key is word 0, word 1 is a separator
// that is never looked at, the values follow from word 2 on. Every read of a value checks
// that the word exists and converts it, and a failure names the file and the line.
class TKeyLine {
public:
  TKeyLine(const std::vector<std::string>& Words, std::string FileName, int LineNumber,
           std::filesystem::path Folder);

  const std::string& Key() const { return words_.front(); }
  const std::string& Word(int Index) const;
  double Real(int Index) const;
  std::int32_t Integer(int Index) const;
  // True only for the exact word "True".
  bool Boolean(int Index) const;
  // The full path of the named file when it exists (a relative name is taken relative to
  // the arena file's folder); empty otherwise.
  std::string ExistingFile(int Index) const;
  // An image named by a wallpaper or face key: found beside the arena file first, then from
  // the working folder (where such names used to be taken from), and kept as its full path
  // so that a later change of working folder cannot lose it; a name with no file behind it
  // is kept as written.
  std::string ImageFile(int Index) const;

  [[noreturn]] void Fail(const std::string& Message) const;

private:
  const std::vector<std::string>& words_;
  std::string fileName_;
  int lineNumber_;
  std::filesystem::path folder_;
};

}  // namespace vantu
