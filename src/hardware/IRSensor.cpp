#include "hardware/IRSensor.h"

#include "definitions/ObjectDefinition.h"

namespace vantu {

TIRSensor::TIRSensor(const TIRSensor& source)
    : TSensor(source),
      Direction(source.Direction),
      OpeningAngle(source.OpeningAngle),
      Range(source.Range) {
  SensorPosition.CopyFrom(source.SensorPosition);
}

std::unique_ptr<TIRSensor> TIRSensor::Create() { return std::make_unique<TIRSensor>(); }

std::unique_ptr<TIRSensor> TIRSensor::CreateCopy(const TIRSensor& source) {
  return std::make_unique<TIRSensor>(source);
}

std::unique_ptr<TSensor> TIRSensor::Copy() const { return CreateCopy(*this); }

void TIRSensor::LoadFromDefinition(const TObjectDefinition& definition) {
  LoadSensorKeys(definition);
  // The same key again: elements 1 to 3 of it, as checked and kept for RelativePosition.
  SensorPosition.CopyFrom(RelativePosition);
  Direction = definition.GetReal("Direction");
  OpeningAngle = definition.GetReal("OpeningAngle");
  Range = definition.GetReal("Range");
}

}  // namespace vantu
