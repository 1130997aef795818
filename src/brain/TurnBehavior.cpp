#include "brain/TurnBehavior.h"

#include "definitions/ObjectDefinition.h"

namespace vantu {

TTurnBehavior::TTurnBehavior() { MotorOutputs = TVector(2); }

void TTurnBehavior::LoadFromDefinition(const TObjectDefinition& definition) {
  TMotorBehavior::LoadFromDefinition(definition);
  LeftMotorOutput = definition.GetReal("LeftMotorOutput");
  RightMotorOutput = definition.GetReal("RightMotorOutput");
}

void TTurnBehavior::Step(double, TRandom&) { SetOutputs(LeftMotorOutput, RightMotorOutput); }

}  // namespace vantu
