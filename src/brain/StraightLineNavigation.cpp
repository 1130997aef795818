#include "brain/StraightLineNavigation.h"

#include "definitions/ObjectDefinition.h"

namespace vantu {

namespace {
constexpr double uncountedStart = 0.2;
}  // namespace

TStraightLineNavigation::TStraightLineNavigation() { MotorOutputs = TVector(2); }

TStraightLineNavigation::TStraightLineNavigation(const TStraightLineNavigation& source)
    : TMotorBehavior(source), NavigationMotorOutput(source.NavigationMotorOutput) {}

std::unique_ptr<TStraightLineNavigation> TStraightLineNavigation::Create() {
  return std::make_unique<TStraightLineNavigation>();
}

std::unique_ptr<TStraightLineNavigation> TStraightLineNavigation::CreateCopy(
    const TStraightLineNavigation& source) {
  return std::make_unique<TStraightLineNavigation>(source);
}

std::unique_ptr<TBehavior> TStraightLineNavigation::Copy() const { return CreateCopy(*this); }

void TStraightLineNavigation::LoadFromDefinition(const TObjectDefinition& definition) {
  TMotorBehavior::LoadFromDefinition(definition);
  NavigationMotorOutput = definition.GetReal("NavigationMotorOutput");
}

void TStraightLineNavigation::Step(double timeStep, TRandom&) {
  ActivationTime = ActivationTime + timeStep;
  SetOutputs(NavigationMotorOutput, NavigationMotorOutput);
}

void TStraightLineNavigation::Deactivate() {
  Active = false;
  if (ActivationTime > uncountedStart) {
    TotalActiveTime = TotalActiveTime + (ActivationTime - uncountedStart);
  }
}

}  // namespace vantu
