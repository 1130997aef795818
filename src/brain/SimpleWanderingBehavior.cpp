#include "brain/SimpleWanderingBehavior.h"

#include "definitions/ObjectDefinition.h"
#include "foundations/Random.h"
#include "hardware/Sensors.h"

namespace vantu {

TSimpleWanderingBehavior::TSimpleWanderingBehavior() { MotorOutputs = TVector(2); }

TSimpleWanderingBehavior::TSimpleWanderingBehavior(const TSimpleWanderingBehavior& source)
    : TCloneable(source),
      MinDist(source.MinDist),
      NavDist(source.NavDist),
      TurnMotorOutput(source.TurnMotorOutput),
      NavigationMotorOutput(source.NavigationMotorOutput) {}

void TSimpleWanderingBehavior::LoadFromDefinition(const TObjectDefinition& definition) {
  TMotorBehavior::LoadFromDefinition(definition);
  MinDist = definition.GetReal("MinDist");
  NavDist = definition.GetReal("NavDist");
  TurnMotorOutput = definition.GetReal("TurnMotorOutput");
  NavigationMotorOutput = definition.GetReal("NavigationMotorOutput");
}

void TSimpleWanderingBehavior::Step(double, TRandom& random) {
  const TSensor* sensor = InputSensor();
  if (sensor == nullptr) return;
  const int middle = sensor->NumberOfReadings() / 2;
  if (middle < 1 || middle > sensor->Readings.Columns()) return;
  Reading = sensor->Readings.Elements(1, middle);
  if (Reading < MinDist && Reading > 0.0 && !Turning) {
    if (random.Next() < 0.5) {
      SetOutputs(-TurnMotorOutput, TurnMotorOutput);
    } else {
      SetOutputs(TurnMotorOutput, -TurnMotorOutput);
    }
    Turning = true;
  } else if (Reading > NavDist || Reading < 0.0) {
    // A laser range finder reads -1 for a ray that hits nothing.
    Turning = false;
    SetOutputs(NavigationMotorOutput, NavigationMotorOutput);
  }
}

}  // namespace vantu
