#include "brain/EnergyMaintenance.h"

namespace vantu {

namespace {
constexpr int hormonePosition = 2;
}  // namespace

TEnergyMaintenance::TEnergyMaintenance() { MotorOutputs = TVector(2); }

std::unique_ptr<TEnergyMaintenance> TEnergyMaintenance::Create() {
  return std::make_unique<TEnergyMaintenance>();
}

std::unique_ptr<TEnergyMaintenance> TEnergyMaintenance::CreateCopy(
    const TEnergyMaintenance& source) {
  return std::make_unique<TEnergyMaintenance>(source);
}

std::unique_ptr<TBehavior> TEnergyMaintenance::Copy() const { return CreateCopy(*this); }

void TEnergyMaintenance::Activate() {
  TMotorBehavior::Activate();
  SetHormoneOfStateVariable(hormonePosition, 1.0);
}

void TEnergyMaintenance::Deactivate() {
  TMotorBehavior::Deactivate();
  SetHormoneOfStateVariable(hormonePosition, 0.0);
}

}  // namespace vantu
