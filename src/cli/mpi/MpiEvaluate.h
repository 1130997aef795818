#pragma once

#include <ostream>

#include "cli/EvaluateCommand.h"

namespace vantu {

// vantu-cli evaluate started by an MPI launcher: the first process draws the starts, shares
// the trials among all processes and writes every file, the others judge the trials it sends
// them. The files are those of an evaluation in one process. Returns the process's exit code.
int RunEvaluateOverMpi(TEvaluateOptions options, std::ostream& out, std::ostream& err);

}  // namespace vantu
