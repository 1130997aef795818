#include "cli/ResumeCommand.h"

#include "cli/CommandErrors.h"
#include "cli/EvolveActions.h"
#include "cli/ScriptedRun.h"
#include "run/RunController.h"

namespace vantu {

int RunResumeCommand(const TResumeOptions& options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::filesystem::path folder = options.RunFolder;
    TScriptedRun run(err, options.ProgressOnTerminal, options.StopRequested, folder.parent_path(),
                     options.Jobs);
    run.Controller().Open(folder);
    const std::string& list = options.Actions.empty() ? run.Controller().Plan() : options.Actions;
    std::vector<TEvolveAction> actions;
    if (!list.empty()) actions = ParseEvolveActions(list, true);
    // Kept before anything is evaluated, so that a resume killed early resumes its own plan.
    if (!options.Actions.empty()) run.Controller().SavePlan(EvolveActionsText(actions));
    err << "Resuming " << folder.string() << " at generation " << run.Controller().Generation()
        << (actions.empty() ? std::string(", nothing left to do") : ": " + list) << '\n';
    run.PlayActionsAndEnd(actions, out);
  });
}

}  // namespace vantu
