#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/ObjectFootprint.h"
#include "simulation/Trial.h"

namespace vantu {

class TArena;
class TRandom;
class TRobot;

// Where a start heading comes from: drawn, or the one the robot file's body starts with.
enum class TStartHeading : std::uint8_t { Random, File };

struct TStartPose {
  double X = 0.0;
  double Y = 0.0;
  double Heading = 0.0;  // radians, counter-clockwise from +x
};

// The floor's rectangle: all floors of the arena together. Throws std::runtime_error when the
// arena has none.
TFloorRectangle FloorArea(const TArena& arena);

// Where the robot starts in arena: the asked area, which must lie on the arena's floor (when it
// has one), or else the floor. Throws std::runtime_error saying which when neither can be.
TFloorRectangle StartAreaIn(const TArena& arena, const std::optional<TFloorRectangle>& asked);

// count poses inside area at which the robot touches nothing in the setup's arena, drawn from
// random (a pose that overlaps an object is drawn again). Throws std::runtime_error starting
// with arenaName when the area seems to hold no free place.
std::vector<TStartPose> DrawStartPoses(const TRobot& robot, const TTrialSetup& setup,
                                       const TFloorRectangle& area, TStartHeading heading,
                                       int count, TRandom& random, const std::string& arenaName);

// PrepareTrial with the robot starting at pose instead of the robot file's start.
void PrepareTrialAt(TVantuRobotSimulation& simulation, TRobot& robot, const TTrialSetup& setup,
                    TRandom& random, const TStartPose& pose);

}  // namespace vantu
