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

// Where one trial of the judged robot starts.
struct TJudgedStart {
  int Arena = 0;  // index into the setup's arenas
  int Trial = 0;  // from 1 in each arena
  TStartPose Pose;
  TRandom Random;  // the trial's own stream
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

class TRemoteJudging;

struct TPostEvaluationSetup {
  const TRobot& Robot;
  std::vector<TJudgingArena> Arenas;
  const TRobotSimulationParameters& Parameters;
  int Trials = 20;  // in each arena
  TStartHeading Heading = TStartHeading::Random;
  std::uint32_t Seed = 1;
  int Jobs = 1;                      // threads running trials at once, the calling one included
  TRemoteJudging* Remote = nullptr;  // lanes running trials besides the threads, if any
};

// A trial of a copy of robot in the setup's arena from start, with its path.
TJudgedTrial JudgeTrial(const TRobot& robot, const TTrialSetup& setup, const TJudgedStart& start);

// Processes that judge trials for this one, each on a lane of its own, one trial at a time.
class TRemoteJudging {
public:
  virtual ~TRemoteJudging() = default;
  virtual int Lanes() const = 0;
  // JudgeTrial of robot from start on lane; throws the trial's error, or when the lane's process
  // failed or cannot be reached.
  virtual TJudgedTrial Run(int lane, const TRobot& robot, const TJudgedStart& start) = 0;
};

// Runs setup.Trials trials of a copy of the robot in every arena from poses drawn from the seed,
// on setup.Jobs threads and the remote lanes; every trial draws from a stream of its own, so
// that the results are the same for any number of threads and processes. Returns them arena
// after arena, trial after trial.
std::vector<TJudgedTrial> PostEvaluate(const TPostEvaluationSetup& setup);

}  // namespace vantu
