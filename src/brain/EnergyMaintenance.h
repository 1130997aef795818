#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "brain/Behaviors.h"

namespace vantu {

// The parent of the energy behaviors; as a leaf it stops the robot. Sets the hormone of state
// variable 2 while active.
class TEnergyMaintenance : public TCloneable<TEnergyMaintenance, TMotorBehavior> {
public:
  TEnergyMaintenance();
  TEnergyMaintenance(const TEnergyMaintenance& source) = default;


protected:
  THormoneSlot HormoneSlot() const override { return THormoneSlot::AvoidanceAndEnergy; }
};

}  // namespace vantu
