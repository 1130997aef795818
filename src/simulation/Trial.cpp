#include "simulation/Trial.h"

#include "agent/Robot.h"

namespace vantu {

void PrepareTrial(TVantuRobotSimulation& simulation, TRobot& robot, const TTrialSetup& setup,
                  TRandom& random) {
  simulation.SetParameters(setup.Parameters);
  simulation.SetArena(&setup.Arena);
  simulation.SetRandom(&random);
  robot.ApplyGenome();
  robot.PrepareForSimulation();
  simulation.SetAgent(&robot);
  simulation.SetupCollisionManager();
}

bool StepUntilEnded(TVantuRobotSimulation& simulation, const std::function<bool()>& afterStep) {
  do {
    simulation.Step();
    if (!afterStep()) return false;
  } while (!simulation.Terminated);
  return true;
}

bool RunTrial(TRobot& robot, const TTrialSetup& setup, TRandom& random,
              const std::function<bool()>& afterStep) {
  TVantuRobotSimulation simulation;
  PrepareTrial(simulation, robot, setup, random);
  return StepUntilEnded(simulation, afterStep);
}

}  // namespace vantu
