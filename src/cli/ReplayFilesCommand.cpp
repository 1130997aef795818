#include "cli/ReplayFilesCommand.h"

#include "cli/CommandErrors.h"
#include "cli/EvolveProgress.h"
#include "run/RunController.h"

namespace vantu {

int ReplayGenerationOf(const TReplayOptions& Options) {
  if (!Options.Generation) return -1;
  if (*Options.Generation < 1) {
    throw ECommandError("--generation " + std::to_string(*Options.Generation) +
                        ": a generation from 1 on; without the option, the latest");
  }
  return *Options.Generation;
}

int RunReplayFilesCommand(const TReplayOptions& Options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::filesystem::path run = Options.RunFolder;
    const int generation = ReplayGenerationOf(Options);
    TEvolveProgress progress(err, false);
    TRunController controller(progress, run.parent_path());
    controller.Open(run);
    const std::filesystem::path output =
        Options.Output.empty() ? run / "Replays" : std::filesystem::path(Options.Output);
    out << controller.ReplayApart(output, generation).lexically_normal().string() << '\n';
  });
}

}  // namespace vantu
