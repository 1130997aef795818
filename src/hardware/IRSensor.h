#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "hardware/Sensors.h"

namespace vantu {

// Infrared proximity sensor. It never computes readings: they keep the values they had when
// the matrix was made (0 after loading). Its beam data serve the robot's drawing.
class TIRSensor : public TCloneable<TIRSensor, TSensor> {
public:
  TVector SensorPosition{3};  // the relative position again, for drawing
  double Direction = 0.0;     // beam direction relative to the robot's heading
  double OpeningAngle = 0.0;  // full opening angle of the beam
  double Range = 0.0;

  TIRSensor() = default;


  void LoadFromDefinition(const TObjectDefinition& definition) override;
};

}  // namespace vantu
