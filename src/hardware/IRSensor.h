#pragma once

#include <memory>

#include "hardware/Sensors.h"

namespace vantu {

// Infrared proximity sensor. It never computes readings: they keep the values they had when
// the matrix was made (0 after loading). Its beam data serve the robot's drawing.
class TIRSensor : public TSensor {
public:
  TVector SensorPosition{3};  // the relative position again, for drawing
  double Direction = 0.0;     // beam direction relative to the robot's heading
  double OpeningAngle = 0.0;  // full opening angle of the beam
  double Range = 0.0;

  TIRSensor() = default;
  TIRSensor(const TIRSensor& source);

  static std::unique_ptr<TIRSensor> Create();
  static std::unique_ptr<TIRSensor> CreateCopy(const TIRSensor& source);
  std::unique_ptr<TSensor> Copy() const override;

  void LoadFromDefinition(const TObjectDefinition& definition) override;
};

}  // namespace vantu
