#include "brain/ObstacleAvoidance.h"

#include "definitions/ObjectDefinition.h"
#include "hardware/Sensors.h"

namespace vantu {

namespace {
constexpr double noObstacle = 10000000.0;
}  // namespace

TObstacleAvoidance::TObstacleAvoidance() { MotorOutputs = TVector(2); }

void TObstacleAvoidance::LoadFromDefinition(const TObjectDefinition& definition) {
  TMotorBehavior::LoadFromDefinition(definition);
  MinDist = definition.GetReal("MinDist");
  TurnMotorOutput = definition.GetReal("TurnMotorOutput");
}

void TObstacleAvoidance::Step(double timeStep, TRandom&) {
  ActivationTime = ActivationTime + timeStep;
  const TSensor* sensor = InputSensor();
  if (sensor == nullptr || sensor->Readings.Rows() != 1) return;
  double nearest = noObstacle;
  for (int j = 1; j <= sensor->Readings.Columns(); ++j) {
    const double reading = sensor->Readings.Elements(1, j);
    if (reading > 0.0 && reading < nearest) nearest = reading;
  }
  if (nearest < MinDist) {
    SetOutputs(-TurnMotorOutput, TurnMotorOutput);
  } else {
    SetOutputs(0.0, 0.0);
  }
}

}  // namespace vantu
