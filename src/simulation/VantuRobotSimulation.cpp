#include "simulation/VantuRobotSimulation.h"

#include "agent/Robot.h"

namespace vantu {

void TVantuRobotSimulation::CheckTermination() {
  TRobotSimulation::CheckTermination();
  if (Terminated) return;
  TRobot* robot = Robot();
  if (robot == nullptr || !robot->Body->EnergySource) return;
  if (robot->Body->EnergySource->Energy <= 0.0) {
    Terminated = true;
    TerminationEvent = teBatteryDepletion;
  }
}

void TVantuRobotSimulation::EndSimulation() {
  TRobot* robot = Robot();
  if (robot == nullptr) return;
  TBrain& brain = *robot->Brain;
  brain.DeactivateAll();
  const bool hasBehavior = brain.Behaviors && brain.Behaviors->Count() > 0;
  robot->Fitness = hasBehavior ? brain.Behaviors->Item(1).TotalActiveTime : 0.0;
}

}  // namespace vantu
