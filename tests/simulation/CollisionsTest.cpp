#include "simulation/Collisions.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

// A wall footprint along the x axis from (0, 0) to (2, 0).
std::unique_ptr<TSliceList> WallAlongX() {
  TPolygonalSlice wall;
  wall.AddSegment(0, 0, 2, 0);
  auto list = std::make_unique<TSliceList>();
  list->Add(wall);
  return list;
}

TCylindricalShape Robot(double x, double y, double radius) {
  TCylindricalShape shape;
  shape.Radius = radius;
  shape.Position.Elements(1) = x;
  shape.Position.Elements(2) = y;
  return shape;
}

TEST(CollisionManagerTest, TouchCountsAndTheShapeIsFollowedAsItMoves) {
  TSpecialCollisionManager manager;
  manager.AddSliceList(WallAlongX());
  TCylindricalShape robot = Robot(1.0, 0.2, 0.2);
  manager.SetRobotShape(&robot);
  EXPECT_TRUE(manager.CheckForCollisions());
  robot.Position.Elements(2) = 0.2001;
  EXPECT_FALSE(manager.CheckForCollisions());
}

TEST(CollisionManagerTest, EndPointWithinReachCollidesOutsideTheProjection) {
  TSpecialCollisionManager manager;
  manager.AddSliceList(WallAlongX());
  TCylindricalShape robot = Robot(2.1, 0.1, 0.2);
  manager.SetRobotShape(&robot);
  EXPECT_TRUE(manager.CheckForCollisions());
}

TEST(CollisionManagerTest, NothingCollidesWithoutSlicesOrShape) {
  TSpecialCollisionManager withoutSlices;
  TCylindricalShape robot = Robot(1.0, 0.0, 0.2);
  withoutSlices.SetRobotShape(&robot);
  EXPECT_FALSE(withoutSlices.CheckForCollisions());

  TSpecialCollisionManager withoutShape;
  withoutShape.AddSliceList(WallAlongX());
  EXPECT_FALSE(withoutShape.CheckForCollisions());
}

}  // namespace
}  // namespace vantu
