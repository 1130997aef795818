#include "brain/SimpleChargingBehavior.h"

#include "definitions/ObjectDefinition.h"
#include "hardware/BatterySensor.h"
#include "hardware/EnergySource.h"

namespace vantu {

TSimpleChargingBehavior::TSimpleChargingBehavior() { MotorOutputs = TVector(2); }

void TSimpleChargingBehavior::LoadFromDefinition(const TObjectDefinition& definition) {
  TMotorBehavior::LoadFromDefinition(definition);
  CorrespondingBatteryName = definition.GetString("CorrespondingBatteryName");
}

void TSimpleChargingBehavior::Link(const TSensors& sensors, const THormones& hormones) {
  TMotorBehavior::Link(sensors, hormones);
  Battery = nullptr;
  for (int i = 1; i <= sensors.Count(); ++i) {
    const auto* batterySensor = dynamic_cast<const TBatterySensor*>(sensors.GetSensor(i));
    if (batterySensor != nullptr &&
        batterySensor->CorrespondingBatteryName == CorrespondingBatteryName) {
      Battery = batterySensor->Battery;
      return;
    }
  }
}

void TSimpleChargingBehavior::Step(double timeStep, TRandom&) {
  ActivationTime = ActivationTime + timeStep;
  SetOutputs(0.0, 0.0);
  if (Battery != nullptr) Battery->Charge(timeStep);
}

}  // namespace vantu
