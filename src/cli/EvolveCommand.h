#pragma once

#include <ostream>
#include <string>

#include "run/RunParameters.h"

namespace vantu {

struct TEvolveOptions {
  TRunParameters Parameters;  // the boxes' texts, defaults unless given
  std::string Actions;        // "run:N,inspect,..."
  std::string OutputDirectory = ".";
  bool ProgressOnTerminal = false;
};

// vantu-cli evolve: Initialize, the actions in order, then End. Progress and errors go to err;
// the last line on out is the run directory. Returns the exit code.
int RunEvolveCommand(const TEvolveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vantu
