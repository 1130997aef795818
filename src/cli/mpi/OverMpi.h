#pragma once

#include <functional>
#include <ostream>

#include "mpi/MpiWorkers.h"
#include "mpi/ProcessIdentity.h"

namespace vantu {

// A command spread over the processes an MPI launcher started: every other process serves,
// the first waits until all have loaded the files it names by identity, then carries out
// command with them as its workers and alone writes files. Returns the process's exit code.
int RunOverMpi(std::ostream& err, const std::function<void()>& serve,
               const std::function<TProcessIdentity()>& identity,
               const std::function<int(const TMpiWorkers&)>& command);

}  // namespace vantu
