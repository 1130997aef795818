#include "mpi/MpiSession.h"

#include <mpi.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "mpi/MpiLink.h"

namespace vantu {

bool LaunchedByMpi() {
  // Open MPI's, MPICH's and the process manager interface's launchers.
  constexpr std::array<const char*, 3> variables{"OMPI_COMM_WORLD_SIZE", "PMI_SIZE", "PMIX_RANK"};
  for (const char* variable : variables) {
    if (std::getenv(variable) != nullptr) return true;
  }
  return false;
}

TMpiSession::TMpiSession() {
  int provided = 0;
  CheckMpi(MPI_Init_thread(nullptr, nullptr, MPI_THREAD_MULTIPLE, &provided), "MPI_Init_thread");
  if (provided < MPI_THREAD_MULTIPLE) {
    MPI_Finalize();
    throw std::runtime_error(
        "The MPI library cannot take calls from several threads (MPI_THREAD_MULTIPLE), which "
        "the run's evaluation needs");
  }
  // Failures come back as errors with a message rather than ending the process unexplained.
  MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
  MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
  MPI_Comm_size(MPI_COMM_WORLD, &size_);
}

TMpiSession::~TMpiSession() { MPI_Finalize(); }

}  // namespace vantu
