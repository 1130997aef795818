#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace vantu {

// vantu-cli replay RUN_FOLDER [--generation N] [--output DIR]
//                  [--video FILE.avi [--arena FILE] [--robot FILE] [--codec C] [--size WxH]]
struct TReplayOptions {
  std::string RunFolder;
  std::optional<int> Generation;  // none: the latest
  std::string Output;             // where Robot_Gen_<n> is made; empty: RUN_FOLDER/Replays
  std::string ArenaFile;          // empty: the one the run's checkpoint names
  std::string RobotFile;
  std::string VideoFile;  // empty: the replay files, no video
  std::string Codec = "mjpeg";
  std::string Size = "800x600";
};

// The generation asked for, or -1 for the latest; throws ECommandError for one below 1.
int ReplayGenerationOf(const std::optional<int>& Generation);

// Replays the best robot of the run's checkpoint, without evolving, and writes the four replay
// files into Output/Robot_Gen_<n>; the run itself stays as it was. Prints that folder; returns
// the exit code.
int RunReplayFilesCommand(const TReplayOptions& Options, std::ostream& out, std::ostream& err);

}  // namespace vantu
