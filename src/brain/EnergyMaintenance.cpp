#include "brain/EnergyMaintenance.h"

namespace vantu {

TEnergyMaintenance::TEnergyMaintenance() { MotorOutputs = TVector(2); }

std::unique_ptr<TEnergyMaintenance> TEnergyMaintenance::Create() {
  return std::make_unique<TEnergyMaintenance>();
}

std::unique_ptr<TEnergyMaintenance> TEnergyMaintenance::CreateCopy(
    const TEnergyMaintenance& source) {
  return std::make_unique<TEnergyMaintenance>(source);
}

std::unique_ptr<TBehavior> TEnergyMaintenance::Copy() const { return CreateCopy(*this); }

}  // namespace vantu
