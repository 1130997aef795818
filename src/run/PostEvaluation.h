#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundations/Random.h"
#include "run/ReplayRecord.h"
#include "simulation/RobotSimulation.h"
#include "simulation/StartPoses.h"

namespace vantu {

class TArena;
class TRobot;
class TRobotSimulationParameters;

// An arena the robot is judged in, with where it may start.
struct TJudgingArena {
  std::string Name;  // for tables and messages
  TArena* Arena = nullptr;
  TFloorRectangle Area;  // where start positions are drawn, in metres
};

struct TPostEvaluationSetup {
  const TRobot& Robot;
  std::vector<TJudgingArena> Arenas;
  const TRobotSimulationParameters& Parameters;
  int Trials = 20;  // in each arena
  TStartHeading Heading = TStartHeading::Random;
  std::uint32_t Seed = 1;
  int Jobs = 1;  // threads running trials at once, the calling one included
};

// One trial of the judged robot: where it started and how it did.
struct TJudgedTrial {
  int Trial = 0;  // from 1 in each arena
  int Arena = 0;  // index into the setup's arenas
  TStartPose Start;
  double Fitness = 0.0;
  TTerminationEvent Termination = teRunning;
  double Distance = 0.0;
  double Time = 0.0;              // simulated seconds until the trial ended
  std::vector<TReplayPose> Path;  // the start, then the pose after every step
};

// Runs setup.Trials trials of a copy of the robot in every arena from poses drawn from the seed,
// on setup.Jobs threads; every trial draws from a stream of its own, so that the results are
// the same for any number of threads. Returns them arena after arena, trial after trial.
std::vector<TJudgedTrial> PostEvaluate(const TPostEvaluationSetup& setup);

}  // namespace vantu
