#include "robot/IRSensor.h"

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
  // Same key as RelativePosition, which has already been checked for three values.
  definition.GetVector("RelativePosition", SensorPosition);
  Direction = definition.GetReal("Direction");
  OpeningAngle = definition.GetReal("OpeningAngle");
  Range = definition.GetReal("Range");
}

}  // namespace vantu
