#pragma once

namespace vantu {

class TRobot;

// What a picture of the arena needs to know of the robot.
struct TRobotOutline {
  double Radius = 0.0;       // of its collision cylinder
  double SensingHeight = 0;  // where its laser range finder cuts the arena
};

// The laser range finder's height; without one, half the body's height, where collisions cut.
TRobotOutline OutlineOf(const TRobot& Robot);

}  // namespace vantu
