#include "cli/mpi/CampaignOverMpi.h"

#include "cli/CommandErrors.h"
#include "mpi/MpiRuns.h"
#include "mpi/MpiSession.h"

namespace vantu {

int RunCampaignOverMpi(TCampaignRunOptions options, std::ostream& out, std::ostream& err) {
  int status = 1;
  const int started = RunReportingErrors(err, [&] {
    const TMpiSession session;
    if (session.Rank() != 0) {
      status = RunCampaignWorker(options, ServeRuns, err);
      return;
    }
    TMpiRuns runs(session.Size());
    options.Remote = &runs;
    status = RunCampaignRunCommand(options, out, err);
    // A campaign refused before its runs were handed out still lets the others end.
    runs.EndAll();
  });
  return started == 0 ? status : started;
}

}  // namespace vantu
