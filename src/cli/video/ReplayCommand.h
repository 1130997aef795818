#pragma once

#include <ostream>
#include <string>

#include "cli/ReplayFilesCommand.h"

namespace vantu {

// Makes a video of a replay that an inspection wrote into the run folder, without a display.
// Prints the video's file and frame count; returns the exit code.
int RunReplayCommand(const TReplayOptions& Options, std::ostream& out, std::ostream& err);

}  // namespace vantu
