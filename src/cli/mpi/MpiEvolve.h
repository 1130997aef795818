#pragma once

#include <ostream>

#include "cli/EvolveCommand.h"

namespace vantu {

// vantu-cli evolve started by an MPI launcher: the first process runs the evolution and
// writes every file, the others evaluate the trials it sends them. The files are those of a
// run in one process. Returns the process's exit code.
int RunEvolveOverMpi(TEvolveOptions options, std::ostream& out, std::ostream& err);

}  // namespace vantu
