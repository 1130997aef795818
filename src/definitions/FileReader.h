#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "definitions/ObjectDefinition.h"

namespace vantu {

// A definition file that cannot be read or whose block structure is broken; the message
// names the file ("Cannot open file <path>", ...).
class EFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads a definition file, and every file it includes through the key DefinitionFile, into
// its top-level object definitions. Included names are resolved against the folder of the
// file that names them; the process's working directory is never changed. Errors of any
// file (syntax, numbers, structure) propagate; the reader is then not created.
class TFileReader {
public:
  explicit TFileReader(const std::string& fileName);

  // The file's name without its folder.
  std::string FileName;
  // Every file read, the file itself first, then the included ones in the order read.
  std::vector<std::filesystem::path> Files;

  int DefinitionCount() const { return static_cast<int>(definitions_.size()); }
  // 1-based; nullptr outside 1 to DefinitionCount.
  const TObjectDefinition* Definition(int index) const;

private:
  std::vector<std::unique_ptr<TObjectDefinition>> definitions_;
};

}  // namespace vantu
