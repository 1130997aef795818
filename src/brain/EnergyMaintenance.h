#pragma once

#include <memory>

#include "brain/Behaviors.h"

namespace vantu {

// The parent of the energy behaviors; as a leaf it stops the robot. Sets the hormone of state
// variable 2 while active.
class TEnergyMaintenance : public TMotorBehavior {
public:
  TEnergyMaintenance();
  TEnergyMaintenance(const TEnergyMaintenance& source) = default;
  static std::unique_ptr<TEnergyMaintenance> Create();
  static std::unique_ptr<TEnergyMaintenance> CreateCopy(const TEnergyMaintenance& source);
  std::unique_ptr<TBehavior> Copy() const override;


protected:
  THormoneSlot HormoneSlot() const override { return THormoneSlot::AvoidanceAndEnergy; }
};

}  // namespace vantu
