#pragma once

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "run/RunParameters.h"

namespace vantu {

struct TEvolveOptions {
  TRunParameters Parameters;  // the boxes' texts, defaults unless given
  std::string Actions;        // "run:N,inspect,..."
  std::string OutputDirectory = ".";
  bool ProgressOnTerminal = false;
  // Threads evaluating a generation's individuals; the files are the same for any number.
  int Jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Asked after every simulation step and between actions: the user wants to stop, so the
  // generation in progress is finished, the remaining actions are skipped and End follows.
  std::function<bool()> StopRequested = [] { return false; };
};

// vantu-cli evolve: Initialize, the actions in order, then End. Progress and errors go to err;
// the last line on out is the run directory. Returns the exit code.
int RunEvolveCommand(const TEvolveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vantu
