#include "cli/ReplayFilesCommand.h"

#include "cli/CommandErrors.h"
#include "cli/EvolveProgress.h"
#include "run/RunController.h"

namespace vantu {

int RunReplayFilesCommand(const TReplayOptions& Options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::filesystem::path run = Options.RunFolder;
    TEvolveProgress progress(err, false);
    TRunController controller(progress, run.parent_path());
    controller.Open(run);
    const std::filesystem::path output =
        Options.Output.empty() ? run / "Replays" : std::filesystem::path(Options.Output);
    out << controller.ReplayApart(output, Options.Generation).lexically_normal().string() << '\n';
  });
}

}  // namespace vantu
