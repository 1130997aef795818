#include "simulation/StartPoses.h"

#include <memory>
#include <numbers>
#include <stdexcept>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "definitions/TextConversion.h"
#include "foundations/Random.h"

namespace vantu {

namespace {

// Draws of a start pose that may overlap an object before the area counts as full.
constexpr int drawsPerPose = 1000;

void placeAt(TRobot& robot, const TStartPose& pose) {
  robot.Body->InitialPosition.Elements(1) = pose.X;
  robot.Body->InitialPosition.Elements(2) = pose.Y;
}

// The body alone at the pose, as a trial would start it; the brain and its genome play no part.
bool overlapsObject(const TRobot& prototype, const TTrialSetup& setup, const TStartPose& pose) {
  const std::unique_ptr<TRobot> robot = TRobot::CreateCopy(prototype);
  placeAt(*robot, pose);
  robot->PrepareForSimulation();
  TVantuRobotSimulation simulation;
  simulation.SetArena(&setup.Arena);
  simulation.SetAgent(robot.get());
  simulation.SetupCollisionManager();
  return simulation.CollisionOccurred();
}

TStartPose drawPose(const TFloorRectangle& area, TStartHeading heading, TRandom& random) {
  TStartPose pose;
  pose.X = area.Left + random.Next() * (area.Right - area.Left);
  pose.Y = area.Bottom + random.Next() * (area.Top - area.Bottom);
  // A body starts turned to +x.
  pose.Heading = heading == TStartHeading::Random ? random.Next() * 2 * std::numbers::pi : 0.0;
  return pose;
}

std::string areaText(const TFloorRectangle& area) {
  return RealToText(area.Left) + " " + RealToText(area.Bottom) + " " + RealToText(area.Right) +
         " " + RealToText(area.Top);
}

}  // namespace

TFloorRectangle FloorArea(const TArena& arena) {
  TFloorRectangle area;
  for (int i = 1; i <= arena.GetNumberOfObjects(); ++i) {
    const TArenaObject& object = arena.GetObject(i);
    if (dynamic_cast<const TFloor*>(&object) == nullptr) continue;
    const TFloorRectangle floor = Footprint(object);
    area.Add(floor.Left, floor.Bottom);
    area.Add(floor.Right, floor.Top);
  }
  if (area.Left > area.Right) throw std::runtime_error("the arena has no floor to start on");
  return area;
}

TFloorRectangle StartAreaIn(const TArena& arena, const std::optional<TFloorRectangle>& asked) {
  if (!asked) return FloorArea(arena);
  TFloorRectangle floor;
  try {
    floor = FloorArea(arena);
  } catch (const std::runtime_error&) {
    return *asked;  // nothing to hold the area to
  }
  if (asked->Left < floor.Left || asked->Right > floor.Right || asked->Bottom < floor.Bottom ||
      asked->Top > floor.Top) {
    throw std::runtime_error("the start area " + areaText(*asked) +
                             " reaches beyond the arena's floor " + areaText(floor));
  }
  return *asked;
}

std::vector<TStartPose> DrawStartPoses(const TRobot& robot, const TTrialSetup& setup,
                                       const TFloorRectangle& area, TStartHeading heading,
                                       int count, TRandom& random, const std::string& arenaName) {
  std::vector<TStartPose> poses;
  for (int k = 0; k < count; ++k) {
    int draws = 0;
    TStartPose pose = drawPose(area, heading, random);
    while (overlapsObject(robot, setup, pose)) {
      if (++draws == drawsPerPose) {
        throw std::runtime_error(arenaName + ": the start area " + areaText(area) +
                                 " has no free place for the robot; " +
                                 std::to_string(drawsPerPose) +
                                 " positions drawn in it all overlapped an object");
      }
      pose = drawPose(area, heading, random);
    }
    poses.push_back(pose);
  }
  return poses;
}

void PrepareTrialAt(TVantuRobotSimulation& simulation, TRobot& robot, const TTrialSetup& setup,
                    TRandom& random, const TStartPose& pose) {
  const TStartPose fileStart{robot.Body->InitialPosition.Elements(1),
                             robot.Body->InitialPosition.Elements(2), 0.0};
  placeAt(robot, pose);
  PrepareTrial(simulation, robot, setup, random);
  // Preparing clears the heading. The robot keeps its file's start for later trials and
  // replays, which a robot restored from a checkpoint has too.
  robot.Body->Coordinates.Orientation.Elements(3) = pose.Heading;
  placeAt(robot, fileStart);
}

}  // namespace vantu
