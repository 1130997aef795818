#include "mpi/RobotStateMessage.h"

#include <cstdint>

#include "agent/Robot.h"

namespace vantu {

namespace {

void PutVector(TMessageWriter& writer, const TVector& vector) {
  writer.Put<std::int32_t>(vector.Length());
  for (int i = 1; i <= vector.Length(); ++i) writer.Put(vector.Elements(i));
}

void GetVector(TMessageReader& reader, TVector& vector) {
  if (reader.Get<std::int32_t>() != vector.Length()) {
    throw EMessageError("A sensor's pose in a message is not of the robot's length");
  }
  for (int i = 1; i <= vector.Length(); ++i) vector.Elements(i) = reader.Get<double>();
}

void PutSensor(TMessageWriter& writer, const TSensor& sensor) {
  const TMatrix& readings = sensor.Readings;
  writer.Put<std::int32_t>(readings.Rows());
  writer.Put<std::int32_t>(readings.Columns());
  for (int i = 1; i <= readings.Rows(); ++i) {
    for (int j = 1; j <= readings.Columns(); ++j) writer.Put(readings.Elements(i, j));
  }
  PutVector(writer, sensor.AbsolutePosition);
  PutVector(writer, sensor.AbsoluteDirection);
}

void GetSensor(TMessageReader& reader, TSensor& sensor) {
  TMatrix& readings = sensor.Readings;
  const auto rows = reader.Get<std::int32_t>();
  const auto columns = reader.Get<std::int32_t>();
  if (rows != readings.Rows() || columns != readings.Columns()) {
    throw EMessageError("Sensor " + sensor.Name + " has other readings in a message");
  }
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) readings.Elements(i, j) = reader.Get<double>();
  }
  GetVector(reader, sensor.AbsolutePosition);
  GetVector(reader, sensor.AbsoluteDirection);
}

}  // namespace

void PutCarriedState(TMessageWriter& writer, const TRobot& robot) {
  const TSensors& sensors = robot.Body->Sensors;
  writer.Put<std::int32_t>(sensors.Count());
  for (int i = 1; i <= sensors.Count(); ++i) PutSensor(writer, *sensors.GetSensor(i));
}

void GetCarriedState(TMessageReader& reader, TRobot& robot) {
  const TSensors& sensors = robot.Body->Sensors;
  if (reader.Get<std::int32_t>() != sensors.Count()) {
    throw EMessageError("A message holds another number of sensors than the robot");
  }
  for (int i = 1; i <= sensors.Count(); ++i) GetSensor(reader, *sensors.GetSensor(i));
}

}  // namespace vantu
