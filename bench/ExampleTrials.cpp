#include "ExampleTrials.h"

#include "foundations/Random.h"
#include "simulation/VantuRobotSimulation.h"

namespace vantu {

TExampleWorld::TExampleWorld(const std::string& arenaFile, const std::string& robotFile) {
  RegisterComponentClasses();
  Arena = TArena::LoadFromFile(std::string(VANTU_EXAMPLES) + "/" + arenaFile);
  Robot = TRobot::Create();
  Robot->LoadFromFile(std::string(VANTU_EXAMPLES) + "/" + robotFile);
  Parameters.MaximumSimulationTime = 50.0;
  Parameters.TimeStep = 0.01;
}

int RunTrial(TRobot& robot, TArena& arena, const TRobotSimulationParameters& parameters,
             const std::function<void(const TRobot&)>& observer) {
  TVantuRobotSimulation simulation;
  simulation.SetParameters(parameters);
  simulation.SetArena(&arena);
  TRandom random;
  simulation.SetRandom(&random);
  robot.PrepareForSimulation();
  simulation.SetAgent(&robot);
  simulation.SetupCollisionManager();
  int steps = 0;
  do {
    simulation.Step();
    if (observer) observer(robot);
    ++steps;
  } while (!simulation.Terminated);
  return steps;
}

}  // namespace vantu
