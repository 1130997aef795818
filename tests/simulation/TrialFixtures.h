#pragma once

#include <memory>
#include <string>

#include "arena/Arena.h"
#include "foundations/Random.h"
#include "agent/Robot.h"
#include "simulation/RobotSimulation.h"

namespace vantu::testing {

inline std::unique_ptr<TRobot> LoadTrialRobot(const std::string& file = "Robot.txt") {
  RegisterComponentClasses();
  auto robot = TRobot::Create();
  robot->LoadFromFile(std::string(VANTU_TEST_DATA) + "/simulation/" + file);
  return robot;
}

inline std::unique_ptr<TArena> LoadTrialArena(const std::string& file) {
  return TArena::LoadFromFile(std::string(VANTU_TEST_DATA) + "/simulation/" + file);
}

inline void PlaceRobot(TRobot& robot, double x, double y) {
  robot.Body->InitialPosition.Elements(1) = x;
  robot.Body->InitialPosition.Elements(2) = y;
}

// The source the fixtures' trials draw from; none of their robots draws.
inline TRandom& TrialRandom() {
  static TRandom random;
  return random;
}

// Sets up a trial in the order the run controller uses: parameters, arena, a prepared robot
// as agent, then the collision manager.
inline void SetUpTrial(TRobotSimulation& simulation, TRobot& robot, TArena& arena,
                       double maximumTime, double timeStep) {
  TRobotSimulationParameters parameters;
  parameters.MaximumSimulationTime = maximumTime;
  parameters.TimeStep = timeStep;
  simulation.SetParameters(parameters);
  simulation.SetArena(&arena);
  simulation.SetRandom(&TrialRandom());
  robot.PrepareForSimulation();
  simulation.SetAgent(&robot);
  simulation.SetupCollisionManager();
}

// Steps until the trial ends; gives up after limit steps so that a fault cannot hang a test.
inline int StepUntilTerminated(TRobotSimulation& simulation, int limit = 100000) {
  int steps = 0;
  while (!simulation.Terminated && steps < limit) {
    simulation.Step();
    ++steps;
  }
  return steps;
}

}  // namespace vantu::testing
