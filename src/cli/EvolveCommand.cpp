#include "cli/EvolveCommand.h"

#include "cli/CommandErrors.h"
#include "cli/EvolveActions.h"
#include "cli/ScriptedRun.h"
#include "run/RunController.h"
#include "run/RunParameterChecks.h"

namespace vantu {

int RunEvolveCommand(const TEvolveOptions& options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::vector<TEvolveAction> actions = ParseEvolveActions(options.Actions);
    TScriptedRun run(err, options.ProgressOnTerminal, options.StopRequested,
                     options.OutputDirectory, options.Jobs);
    try {
      run.Controller().Initialize(options.Parameters);
    } catch (const EParameterError& error) {
      throw ECommandError(std::string(error.what()) + " (option --" +
                          CommandLineOptionName(*error.Box) + ")");
    }
    run.PlayActionsAndEnd(actions, out);
  });
}

}  // namespace vantu
