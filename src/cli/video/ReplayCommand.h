#pragma once

#include <ostream>
#include <string>

namespace vantu {

// vantu-cli replay RUN_FOLDER [--generation N] --arena FILE --robot FILE --video FILE.avi
//                  [--codec mjpeg|mpeg4|raw] [--size 800x600]
struct TReplayOptions {
  std::string RunFolder;
  int Generation = -1;  // the folder Robot_Gen_<Generation>; the latest when below 0
  std::string ArenaFile;
  std::string RobotFile;
  std::string VideoFile;
  std::string Codec = "mjpeg";
  std::string Size = "800x600";
};

// Makes a video of a replay that an inspection wrote into the run folder, without a display.
// Prints the video's file and frame count; returns the exit code.
int RunReplayCommand(const TReplayOptions& Options, std::ostream& out, std::ostream& err);

}  // namespace vantu
