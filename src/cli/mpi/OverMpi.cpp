#include "cli/mpi/OverMpi.h"

#include <exception>

#include "cli/CommandErrors.h"
#include "mpi/MpiSession.h"

namespace vantu {

int RunOverMpi(std::ostream& err, const std::function<void()>& serve,
               const std::function<TProcessIdentity()>& identity,
               const std::function<int(const TMpiWorkers&)>& command) {
  int status = 1;
  const int started = RunReportingErrors(err, [&] {
    const TMpiSession session;
    if (session.Rank() != 0) {
      try {
        serve();
        status = 0;
      } catch (const std::exception& error) {
        err << "MPI process " << session.Rank() << ": " << error.what() << '\n';
      }
      return;
    }
    TMpiWorkers workers(session.Size());
    // Trials evaluated from other files would give other results; none is started then.
    workers.AwaitWorkers(identity());
    status = command(workers);
    workers.Finish();
  });
  return started == 0 ? status : started;
}

}  // namespace vantu
