#include "hardware/BatterySensor.h"

#include "definitions/ObjectDefinition.h"
#include "hardware/EnergySource.h"

namespace vantu {

void TBatterySensor::LoadFromDefinition(const TObjectDefinition& definition) {
  LoadSensorKeys(definition);
  CorrespondingBatteryName = definition.GetString("CorrespondingBatteryName");
  Readings.SetSize(1, 1);
}

void TBatterySensor::Read(const TArena& arena) {
  TSensor::Read(arena);
  // Only the body's first battery sensor is connected; a further one reads an empty battery.
  Readings.Elements(1, 1) = Battery != nullptr ? Battery->Energy : 0.0;
}

}  // namespace vantu
