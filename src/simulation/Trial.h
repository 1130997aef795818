#pragma once

#include <functional>

#include "simulation/VantuRobotSimulation.h"

namespace vantu {

class TArena;
class TRandom;
class TRobot;

// The world a run's trials share: the arena is only read while a trial runs.
struct TTrialSetup {
  TArena& Arena;
  const TRobotSimulationParameters& Parameters;
};

// Applies the robot's genome, prepares it and connects the simulation to it, the arena and
// the trial's random source.
void PrepareTrial(TVantuRobotSimulation& simulation, TRobot& robot, const TTrialSetup& setup,
                  TRandom& random);

// Steps a prepared trial until it ends; afterStep runs after every step, and a false answer
// abandons the trial. Returns whether the trial ended.
bool StepUntilEnded(TVantuRobotSimulation& simulation, const std::function<bool()>& afterStep);

// Steps the robot through one trial until it ends; afterStep runs after every step, and a
// false answer abandons the trial. Returns whether the trial ended, with the robot's fitness set.
bool RunTrial(TRobot& robot, const TTrialSetup& setup, TRandom& random,
              const std::function<bool()>& afterStep);

}  // namespace vantu
