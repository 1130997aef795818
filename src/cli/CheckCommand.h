#pragma once

#include <ostream>
#include <string>

namespace vantu {

struct TCheckOptions {
  std::string RobotFile;     // empty when not given
  std::string ArenaFile;     // empty when not given
  std::string RobotPicture;  // the robot's layout is drawn into it when given
};

// vantu-cli check: loads the files and reports what they hold. Returns the exit code.
int RunCheckCommand(const TCheckOptions& Options, std::ostream& out, std::ostream& err);

}  // namespace vantu
