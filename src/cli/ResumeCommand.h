#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "cli/EvolveCommand.h"

namespace vantu {

// vantu-cli resume RUN_FOLDER [--actions LIST | --generations N] [--jobs N]
struct TResumeOptions {
  std::string RunFolder;
  // Empty: what remained of the interrupted command's own actions.
  std::string Actions;
  bool ProgressOnTerminal = false;
  int Jobs = DefaultJobs();
  std::function<TStopRequest()> StopRequested = [] { return TStopRequest(); };
};

// Takes up a run from its checkpoint, carries out the actions, then End; the last line on out
// is the run folder. Returns the exit code as RunEvolveCommand does.
int RunResumeCommand(const TResumeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vantu
