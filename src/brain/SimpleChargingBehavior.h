#pragma once

#include <memory>
#include <string>

#include "brain/Behaviors.h"

namespace vantu {

class TEnergySource;

// Stops the robot and charges the battery measured by the battery sensor of the same
// CorrespondingBatteryName. Sets the hormone of state variable 1 while active.
class TSimpleChargingBehavior : public TMotorBehavior {
public:
  std::string CorrespondingBatteryName;
  TEnergySource* Battery = nullptr;  // not owned; found by Link

  TSimpleChargingBehavior();
  TSimpleChargingBehavior(const TSimpleChargingBehavior& source);
  static std::unique_ptr<TSimpleChargingBehavior> Create();
  static std::unique_ptr<TSimpleChargingBehavior> CreateCopy(const TSimpleChargingBehavior& source);
  std::unique_ptr<TBehavior> Copy() const override;

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  void Link(const TSensors& sensors, const THormones& hormones) override;
  void Step(double timeStep, TRandom& random) override;

protected:
  THormoneSlot HormoneSlot() const override { return THormoneSlot::Charging; }
};

}  // namespace vantu
