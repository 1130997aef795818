#pragma once

#include <memory>
#include <string>

#include "definitions/Cloneable.h"
#include "definitions/Link.h"
#include "brain/Behaviors.h"

namespace vantu {

class TEnergySource;

// Stops the robot and charges the battery measured by the battery sensor of the same
// CorrespondingBatteryName. Sets the hormone of state variable 1 while active.
class TSimpleChargingBehavior : public TCloneable<TSimpleChargingBehavior, TMotorBehavior> {
public:
  std::string CorrespondingBatteryName;
  TLink<TEnergySource> Battery;  // found by Link

  TSimpleChargingBehavior();

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  void Link(const TSensors& sensors, const THormones& hormones) override;
  void Step(double timeStep, TRandom& random) override;

protected:
  THormoneSlot HormoneSlot() const override { return THormoneSlot::Charging; }
};

}  // namespace vantu
