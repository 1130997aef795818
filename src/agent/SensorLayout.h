#pragma once

#include <string>
#include <vector>

namespace vantu {

class TRobot;

// Where a sensor sits and what it senses, in the robot's frame: x forward, y to the left,
// metres and radians counter-clockwise from the heading.
struct TSensorPlacement {
  std::string Name;
  double X = 0.0;
  double Y = 0.0;
  std::vector<double> Directions;  // an IR beam's or a beacon cone's axis; a laser's every ray
  double Opening = 0.0;            // full opening of a beam or cone; 0 for a laser's rays
  double Range = 0.0;              // 0 where the sensor has no range (a beacon cone)
};

// The robot from above to scale: its body, wheels and sensors' geometry.
struct TSensorLayout {
  double BodyRadius = 0.0;
  double WheelRadius = 0.0;
  double WheelWidth = 0.0;
  double WheelOffset = 0.0;  // of each wheel from the centre, to the side
  std::vector<TSensorPlacement> IRSensors;
  std::vector<TSensorPlacement> Lasers;
  std::vector<TSensorPlacement> BeaconDetectors;
};

// The layout of a loaded robot; a robot without a steered body has no wheels.
TSensorLayout SensorLayoutOf(const TRobot& Robot);

}  // namespace vantu
