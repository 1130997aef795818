#include "cli/EvolveCommand.h"

#include "cli/CommandErrors.h"
#include "cli/EvolveActions.h"
#include "cli/EvolveProgress.h"
#include "run/RunController.h"
#include "run/RunParameterChecks.h"

namespace vantu {

namespace {

// Thrown out of the run by a request to stop at once.
struct TStopNow {};

// Plays the user: pauses a Run after its number of generations or at a stop request, and
// abandons the trial or replay in progress at a request to stop at once.
class TScriptedRunObserver final : public TEvolveProgress {
public:
  using TEvolveProgress::TEvolveProgress;

  TRunController* Controller = nullptr;
  std::function<TStopRequest()> StopRequested;
  int GenerationsLeft = 0;
  bool WriteFilesEveryGeneration = false;

  void ServeEvents() override { FollowStopRequest(); }
  void ReplayStepped(double, const TRobot&, const std::string&) override { FollowStopRequest(); }
  void IndividualStarted(int generation, int individual, int populationSize) override {
    TEvolveProgress::IndividualStarted(generation, individual, populationSize);
    individual_ = individual;
    populationSize_ = populationSize;
  }
  void GenerationEvaluated(int generation, double maximumFitness, double averageFitness) override {
    TEvolveProgress::GenerationEvaluated(generation, maximumFitness, averageFitness);
    if (WriteFilesEveryGeneration) Controller->WriteRunFiles();
    if (--GenerationsLeft == 0) PauseOnce();
  }

private:
  void FollowStopRequest() {
    const TStopRequest request = StopRequested();
    if (request.Kind == TStopKind::Now) throw TStopNow();
    if (request.Kind == TStopKind::AfterGeneration && !announced_) {
      announced_ = true;
      Say(request.Reason + " received: " + WhatIsFinished() +
          ", then the run files are written; a second signal stops at once");
      PauseOnce();
    }
  }
  std::string WhatIsFinished() const {
    if (Controller->State() == TRunState::Inspecting) return "the replay in progress is finished";
    return "generation " + std::to_string(Controller->Generation()) + " is finished (" +
           std::to_string(populationSize_ - individual_ + 1) + " of " +
           std::to_string(populationSize_) + " individuals remain)";
  }
  void PauseOnce() {
    if (Controller->State() == TRunState::Running) Controller->Pause();
  }

  bool announced_ = false;
  int individual_ = 0;
  int populationSize_ = 0;
};

std::string ActionText(const TEvolveAction& action) {
  if (action.Kind == TEvolveAction::TKind::Inspect) return "inspect";
  return "run:" + std::to_string(action.Generations);
}

// The actions from first on, the first of which evaluated generationsDone of its generations.
std::string Undone(const std::vector<TEvolveAction>& actions, std::size_t first,
                   int generationsDone) {
  std::string text;
  for (std::size_t i = first; i < actions.size(); ++i) {
    if (!text.empty()) text += ", ";
    text += ActionText(actions[i]);
    if (i == first && generationsDone > 0) {
      text += " (stopped after " + std::to_string(generationsDone) + " of its generations)";
    }
  }
  return text;
}

// Plays the actions until they are done or a stop request ends them; returns what was left
// undone, empty when nothing was.
std::string PlayActions(const std::vector<TEvolveAction>& actions, TRunController& controller,
                        TScriptedRunObserver& observer, std::ostream& err) {
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const TEvolveAction& action = actions[i];
    if (observer.StopRequested().Kind != TStopKind::None) return Undone(actions, i, 0);
    observer.GenerationsLeft = action.Generations;
    try {
      if (action.Kind == TEvolveAction::TKind::Run) {
        controller.Run();
      } else {
        const std::filesystem::path folder = controller.Inspect();
        err << "Replay files: " << folder.string() << '\n';
      }
    } catch (const TStopNow&) {
      observer.Say(observer.StopRequested().Reason + " received again: stopped at once");
      return Undone(actions, i, action.Generations - observer.GenerationsLeft);
    }
    if (observer.GenerationsLeft > 0) {
      return Undone(actions, i, action.Generations - observer.GenerationsLeft);
    }
  }
  return {};
}

}  // namespace

int RunEvolveCommand(const TEvolveOptions& options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::vector<TEvolveAction> actions = ParseEvolveActions(options.Actions);
    TScriptedRunObserver observer(err, options.ProgressOnTerminal);
    TRunController controller(observer, options.OutputDirectory);
    controller.SetJobs(options.Jobs);
    controller.SetRemoteTrials(options.Remote);
    observer.WriteFilesEveryGeneration = options.Remote != nullptr;
    observer.Controller = &controller;
    observer.StopRequested = options.StopRequested;
    try {
      controller.Initialize(options.Parameters);
    } catch (const EParameterError& error) {
      throw ECommandError(std::string(error.what()) + " (option --" +
                          CommandLineOptionName(*error.Box) + ")");
    }
    std::string undone;
    try {
      undone = PlayActions(actions, controller, observer, err);
    } catch (...) {
      // Hours of evaluated generations are never lost to a later failure.
      if (controller.State() == TRunState::Paused) controller.End();
      throw;
    }
    if (controller.State() == TRunState::Initialized) {
      throw ECommandIncomplete("Stopped before the first generation; no run files were written");
    }
    const int generations = controller.Generation() - 1;
    controller.End();
    out << controller.RunDirectory().lexically_normal().string() << '\n';
    if (!undone.empty()) {
      throw ECommandIncomplete("Stopped early: the files of the evaluated generations (" +
                               std::to_string(generations) + ") are written; not done: " + undone);
    }
  });
}

}  // namespace vantu
