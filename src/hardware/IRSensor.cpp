#include "hardware/IRSensor.h"

#include "definitions/ObjectDefinition.h"

namespace vantu {

void TIRSensor::LoadFromDefinition(const TObjectDefinition& definition) {
  LoadSensorKeys(definition);
  // The same key again: elements 1 to 3 of it, as checked and kept for RelativePosition.
  SensorPosition.CopyFrom(RelativePosition);
  Direction = definition.GetReal("Direction");
  OpeningAngle = definition.GetReal("OpeningAngle");
  Range = definition.GetReal("Range");
}

}  // namespace vantu
