#include "brain/TurnBehavior.h"

#include "definitions/ObjectDefinition.h"

namespace vantu {

TTurnBehavior::TTurnBehavior() { MotorOutputs = TVector(2); }

TTurnBehavior::TTurnBehavior(const TTurnBehavior& source)
    : TMotorBehavior(source),
      LeftMotorOutput(source.LeftMotorOutput),
      RightMotorOutput(source.RightMotorOutput) {}

std::unique_ptr<TTurnBehavior> TTurnBehavior::Create() { return std::make_unique<TTurnBehavior>(); }

std::unique_ptr<TTurnBehavior> TTurnBehavior::CreateCopy(const TTurnBehavior& source) {
  return std::make_unique<TTurnBehavior>(source);
}

std::unique_ptr<TBehavior> TTurnBehavior::Copy() const { return CreateCopy(*this); }

void TTurnBehavior::LoadFromDefinition(const TObjectDefinition& definition) {
  TMotorBehavior::LoadFromDefinition(definition);
  LeftMotorOutput = definition.GetReal("LeftMotorOutput");
  RightMotorOutput = definition.GetReal("RightMotorOutput");
}

void TTurnBehavior::Step(double, TRandom&) { SetOutputs(LeftMotorOutput, RightMotorOutput); }

}  // namespace vantu
