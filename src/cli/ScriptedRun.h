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
