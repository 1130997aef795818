#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantu {

// "setup.txt": the arena and robot file names last used, one per CR LF line, relative to the
// program's directory so that the names work when that is the working directory.
struct TSetupFileNames {
  std::string ArenaFileName;
  std::string RobotFileName;
};

// Reads "setup.txt" in the directory; nothing when there is no such file. A file with a
// single line leaves the robot name empty.
std::optional<TSetupFileNames> ReadSetupFile(const std::filesystem::path& directory);

// Writes "setup.txt" into the program's directory with both names made relative to it.
void WriteSetupFile(const std::filesystem::path& programDirectory, const TSetupFileNames& names);

}  // namespace vantu
