#include "cli/ResumeCommand.h"

#include "cli/CommandErrors.h"
#include "cli/ScriptedRun.h"

namespace vantu {

int RunResumeCommand(const TResumeOptions& options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::filesystem::path folder = options.RunFolder;
    TScriptedRun run(err, options.ProgressOnTerminal, options.StopRequested, folder.parent_path(),
                     options.Jobs);
    run.ResumeAndEnd(folder, options.Actions, out);
  });
}

}  // namespace vantu
