#include "brain/LocateCornerBehavior.h"

#include "definitions/ObjectDefinition.h"
#include "hardware/IRDetector.h"

namespace vantu {

TLocateCornerBehavior::TLocateCornerBehavior() { MotorOutputs = TVector(2); }

TLocateCornerBehavior::TLocateCornerBehavior(const TLocateCornerBehavior& source)
    : TCloneable(source),
      TurnMotorOutput(source.TurnMotorOutput),
      ApproachMotorOutput(source.ApproachMotorOutput),
      StopDistance(source.StopDistance) {}

void TLocateCornerBehavior::LoadFromDefinition(const TObjectDefinition& definition) {
  TMotorBehavior::LoadFromDefinition(definition);
  TurnMotorOutput = definition.GetReal("TurnMotorOutput");
  ApproachMotorOutput = definition.GetReal("ApproachMotorOutput");
  StopDistance = definition.GetReal("StopDistance");
}

void TLocateCornerBehavior::Link(const TSensors& sensors, const THormones& hormones) {
  TMotorBehavior::Link(sensors, hormones);
  Detector = nullptr;
  for (int i = 1; i <= StateVariables->Count() && Detector == nullptr; ++i) {
    if (dynamic_cast<const TExternalVariable*>(&StateVariables->Item(i)) != nullptr) {
      Detector = dynamic_cast<TIRDetector*>(StateVariables->Item(i).LinkedSensor());
    }
  }
}

void TLocateCornerBehavior::Step(double timeStep, TRandom&) {
  ActivationTime = ActivationTime + timeStep;
  if (Detector == nullptr) {
    Deactivate();
    return;
  }
  BeaconVisible = Detector->Readings.Elements(1, 1) > 0.0;
  if (BeaconVisible) {
    SetOutputs(ApproachMotorOutput, ApproachMotorOutput);
  } else {
    SetOutputs(-TurnMotorOutput, TurnMotorOutput);
  }
  if (!(Detector->BeaconDistance > StopDistance)) SetOutputs(0.0, 0.0);
}

void TLocateCornerBehavior::Deactivate() {
  if (Active) TMotorBehavior::Deactivate();
}

}  // namespace vantu
