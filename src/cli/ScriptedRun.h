#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/EvolveActions.h"
#include "cli/EvolveCommand.h"

namespace vantu {

class TRunController;

// A run of the command line: the controller with an observer that plays the user, pausing a
// Run after its number of generations or at a stop request, and abandoning the trial or
// replay in progress at a request to stop at once.
class TScriptedRun {
public:
  TScriptedRun(std::ostream& err, bool progressOnTerminal,
               std::function<TStopRequest()> stopRequested, std::filesystem::path outputDirectory,
               int jobs, TRemoteTrials* remote = nullptr);
  ~TScriptedRun();

  TRunController& Controller();
  // Told the number of every generation evaluated, e.g. to show a campaign's progress.
  void SetGenerationListener(std::function<void(int generation)> listener);
  // Initialize with the boxes, then PlayActionsAndEnd. A box the run cannot work with is
  // named by its command line option.
  void EvolveAndEnd(const TRunParameters& parameters, const std::vector<TEvolveAction>& actions,
                    std::ostream& out);
  // Takes up the run in folder from its checkpoint, says so on err, then PlayActionsAndEnd with
  // the actions given, or when none are, with what remained of the command's own.
  void ResumeAndEnd(const std::filesystem::path& folder, const std::string& actions,
                    std::ostream& out);
  // Plays actions on the run (Initialized or Paused), then End, and prints the run folder
  // last on out. Every checkpoint keeps what remains of the actions, so that a resumed run
  // carries out the rest. Throws ECommandIncomplete naming what a stop request left undone,
  // after End has written the files of every completed generation.
  void PlayActionsAndEnd(const std::vector<TEvolveAction>& actions, std::ostream& out);

private:
  class TObserver;

  // Plays the actions until they are done or a stop request ends them; returns what was left
  // undone, empty when nothing was.
  std::string playActions(const std::vector<TEvolveAction>& actions);

  std::unique_ptr<TObserver> observer_;
  std::unique_ptr<TRunController> controller_;
  std::ostream& err_;
};

}  // namespace vantu
