#include "cli/mpi/MpiEvolve.h"

#include <exception>

#include "cli/CommandErrors.h"
#include "mpi/MpiSession.h"
#include "mpi/MpiTrials.h"
#include "mpi/MpiWorker.h"
#include "mpi/ProcessIdentity.h"

namespace vantu {

int RunEvolveOverMpi(TEvolveOptions options, std::ostream& out, std::ostream& err) {
  int status = 1;
  const int started = RunReportingErrors(err, [&] {
    const TMpiSession session;
    if (session.Rank() != 0) {
      try {
        ServeTrials(options.Parameters);
        status = 0;
      } catch (const std::exception& error) {
        err << "MPI process " << session.Rank() << ": " << error.what() << '\n';
      }
      return;
    }
    TMpiTrials trials(session.Size());
    // Trials evaluated from other files would make another run; none is started then.
    trials.AwaitWorkers(IdentityOf(options.Parameters));
    options.Remote = &trials;
    status = RunEvolveCommand(options, out, err);
    trials.Finish();
  });
  return started == 0 ? status : started;
}

}  // namespace vantu
