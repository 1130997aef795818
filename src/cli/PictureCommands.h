#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantu {

// vantu-cli plot RUN_FOLDER... --out FILE [--csv FILE]
struct TPlotOptions {
  std::vector<std::string> RunFolders;
  std::string PictureFile;
  std::string CsvFile;  // none when empty
};

// vantu-cli map REPLAY_FOLDER [--arena FILE] [--robot FILE] --out FILE
struct TMapOptions {
  std::string ReplayFolder;
  std::string ArenaFile;  // the run's when empty
  std::string RobotFile;  // the run's when empty
  std::string PictureFile;
};

// vantu-cli timeline REPLAY_FOLDER --out FILE [--from T] [--to T]
struct TTimelineOptions {
  std::string ReplayFolder;
  std::string PictureFile;
  std::optional<double> From;  // s; the replay's start when none
  std::optional<double> To;    // s; the replay's end when none
};

// vantu-cli robot ROBOT_FILE --out FILE
struct TRobotPictureOptions {
  std::string RobotFile;
  std::string PictureFile;
};

// Draws the fitness per generation of one run, or of several with their spread, and writes
// the numbers behind it when asked. Prints the files written; returns the exit code.
int RunPlotCommand(const TPlotOptions& Options, std::ostream& out, std::ostream& err);

// Draws the path of a replay on the arena. Prints the file written; returns the exit code.
int RunMapCommand(const TMapOptions& Options, std::ostream& out, std::ostream& err);

// Draws the utilities, the behavior in control and the battery level of a replay over time.
// Prints the file written; returns the exit code.
int RunTimelineCommand(const TTimelineOptions& Options, std::ostream& out, std::ostream& err);

// Draws a robot file's robot from above with its sensors. Prints the file written; returns the
// exit code.
int RunRobotPictureCommand(const TRobotPictureOptions& Options, std::ostream& out,
                           std::ostream& err);

// The drawing of RunRobotPictureCommand, throwing on an error; prints the file written.
void SaveRobotPicture(const std::string& RobotFile, const std::string& PictureFile,
                      std::ostream& out);

}  // namespace vantu
