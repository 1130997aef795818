#include "cli/EvolveCommand.h"

#include "cli/CommandErrors.h"
#include "cli/EvolveActions.h"
#include "cli/EvolveProgress.h"
#include "run/RunController.h"

namespace vantu {

namespace {

// Plays the user: pauses a Run after its number of generations, or at Ctrl-C.
class TScriptedRunObserver final : public TEvolveProgress {
public:
  using TEvolveProgress::TEvolveProgress;

  TRunController* Controller = nullptr;
  std::function<bool()> StopRequested;
  int GenerationsLeft = 0;

  void ServeEvents() override {
    if (StopRequested()) PauseOnce();
  }
  void GenerationEvaluated(int generation, double maximumFitness, double averageFitness) override {
    TEvolveProgress::GenerationEvaluated(generation, maximumFitness, averageFitness);
    if (--GenerationsLeft == 0) PauseOnce();
  }

private:
  void PauseOnce() {
    if (Controller->State() == TRunState::Running) Controller->Pause();
  }
};

void PlayActions(const std::vector<TEvolveAction>& actions, TRunController& controller,
                 TScriptedRunObserver& observer, std::ostream& err) {
  for (const TEvolveAction& action : actions) {
    if (observer.StopRequested()) {
      err << "Interrupted: ending the run and writing its files\n";
      return;
    }
    if (action.Kind == TEvolveAction::TKind::Run) {
      observer.GenerationsLeft = action.Generations;
      controller.Run();
    } else {
      const std::filesystem::path folder = controller.Inspect();
      err << "Replay files: " << folder.string() << '\n';
    }
  }
}

}  // namespace

int RunEvolveCommand(const TEvolveOptions& options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::vector<TEvolveAction> actions = ParseEvolveActions(options.Actions);
    TScriptedRunObserver observer(err, options.ProgressOnTerminal);
    TRunController controller(observer, options.OutputDirectory);
    controller.SetJobs(options.Jobs);
    observer.Controller = &controller;
    observer.StopRequested = options.StopRequested;
    controller.Initialize(options.Parameters);
    try {
      PlayActions(actions, controller, observer, err);
    } catch (...) {
      // Hours of evaluated generations are never lost to a later failure.
      if (controller.State() == TRunState::Paused) controller.End();
      throw;
    }
    if (controller.State() == TRunState::Initialized) {
      throw ECommandError("Interrupted before the first generation; no run files were written");
    }
    controller.End();
    out << controller.RunDirectory().lexically_normal().string() << '\n';
  });
}

}  // namespace vantu
