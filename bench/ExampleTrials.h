#pragma once

#include <functional>
#include <memory>
#include <string>

#include "arena/Arena.h"
#include "agent/Robot.h"
#include "simulation/Simulation.h"

namespace vantu {

// An example robot and arena loaded from examples/, with the run's default time settings.
struct TExampleWorld {
  std::unique_ptr<TArena> Arena;
  std::unique_ptr<TRobot> Robot;
  TRobotSimulationParameters Parameters;

  TExampleWorld(const std::string& arenaFile, const std::string& robotFile);
};

// One trial as the run controller makes it; the robot keeps the utilities it holds (call
// ApplyGenome first to use its genome). The observer, when given, sees the robot after every
// step. Returns the number of steps.
int RunTrial(TRobot& robot, TArena& arena, const TRobotSimulationParameters& parameters,
             const std::function<void(const TRobot&)>& observer = nullptr);

}  // namespace vantu
