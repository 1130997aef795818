#include "cli/mpi/MpiEvolve.h"

#include "cli/mpi/OverMpi.h"
#include "mpi/MpiTrials.h"
#include "mpi/MpiWorker.h"

namespace vantu {

int RunEvolveOverMpi(TEvolveOptions options, std::ostream& out, std::ostream& err) {
  return RunOverMpi(
      err, [&] { ServeTrials(options.Parameters); }, [&] { return IdentityOf(options.Parameters); },
      [&](const TMpiWorkers& workers) {
        TMpiTrials trials(workers);
        options.Remote = &trials;
        return RunEvolveCommand(options, out, err);
      });
}

}  // namespace vantu
