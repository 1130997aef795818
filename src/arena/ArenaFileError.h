#pragma once

#include <stdexcept>
#include <string>

namespace vantu {

// A fault in an arena file. The message names the file and, where there is one, the line.
class EArenaFileError : public std::runtime_error {
public:
  explicit EArenaFileError(const std::string& message) : std::runtime_error(message) {}
  EArenaFileError(const std::string& fileName, int lineNumber, const std::string& message)
      : std::runtime_error(fileName + ", line " + std::to_string(lineNumber) + ": " + message) {}
};

}  // namespace vantu
