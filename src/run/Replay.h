#pragma once

#include <filesystem>
#include <string>

#include "simulation/RobotSimulation.h"

namespace vantu {

class TArena;
class TRandom;
class TRobot;
class TRobotSimulationParameters;
class TRunObserver;

// What a replay of the best robot needs of its run.
struct TReplaySetup {
  const TRobot& BestRobot;
  TArena& Arena;
  const TRobotSimulationParameters& Parameters;
  TRandom& Random;  // the run's sequence, or the stream the best robot's trial drew from
  int Generation;   // the generation evaluated next
  std::filesystem::path RunDirectory;
  // Looked at after every step: a replay stopped early writes the steps taken so far.
  const bool& StopRequested;
};

// How a trial ended, as the replay's data file says it.
std::string TerminationText(TTerminationEvent event);

// Replays a copy of the best robot in a new trial, drawing from setup.Random, and writes its four
// files into the run directory's "Robot_Gen_<Generation - 1>". The observer sees every step.
// Returns the folder written.
std::filesystem::path ReplayBestRobot(const TReplaySetup& setup, TRunObserver& observer);

}  // namespace vantu
