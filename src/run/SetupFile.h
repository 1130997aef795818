#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantu {

// "setup.txt": the arena and robot file names last used, one per CR LF line.
struct TSetupFileNames {
  std::string ArenaFileName;
  std::string RobotFileName;
};

// Where "setup.txt" is kept.
struct TSetupLocation {
  std::filesystem::path Directory;
  // The program's directory: the names are written relative to it, so that they work when it
  // is the working directory. Otherwise the user's configuration folder, names absolute.
  bool InProgramDirectory = true;
};

// The program's directory when the program may write there; otherwise (a program installed
// into a system folder) "$XDG_CONFIG_HOME/vantu", by default "~/.config/vantu".
TSetupLocation SetupLocation(const std::filesystem::path& programDirectory);

// Reads "setup.txt" in the directory; nothing when there is no such file. A file with a
// single line leaves the robot name empty.
std::optional<TSetupFileNames> ReadSetupFile(const std::filesystem::path& directory);

// Writes "setup.txt" into the location, making its folder when it is missing.
void WriteSetupFile(const TSetupLocation& location, const TSetupFileNames& names);

}  // namespace vantu
