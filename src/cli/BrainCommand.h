#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace vantu {

// vantu-cli brain RUN_FOLDER [--generation N] --out FILE
struct TBrainOptions {
  std::string RunFolder;
  std::optional<int> Generation;  // none: the latest
  std::string PictureFile;
};

// Draws the behavior tree of the best robot after a generation with its evolved utility
// formulas, and how long each behavior was in control when the run holds a replay of that
// generation. Prints the file written; returns the exit code.
int RunBrainCommand(const TBrainOptions& Options, std::ostream& out, std::ostream& err);

}  // namespace vantu
