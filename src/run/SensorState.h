#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundations/Matrices.h"

namespace vantu {

class TCheckpointLines;
class TRobot;

// What a copy of a robot carries of its source's last trial into its own next one: every
// sensor keeps its last readings (and the pose they were taken from) until it reads again.
struct TSensorState {
  TMatrix Readings;
  std::array<TVector, 4> Pose;  // absolute and relative position, relative and absolute direction
};

std::vector<TSensorState> SensorStatesOf(const TRobot& robot);
// Throws ECheckpointError when the robot has another number of sensors.
void ApplySensorStates(const std::vector<TSensorState>& states, TRobot& robot);

// "Sensors n", then per sensor a line of the readings (rows, columns, values row by row) and a
// line of the four pose vectors (length and values each), every value exact.
void AppendSensorStatesText(const std::vector<TSensorState>& states, std::string& text);
std::vector<TSensorState> ReadSensorStatesText(TCheckpointLines& lines);

}  // namespace vantu
