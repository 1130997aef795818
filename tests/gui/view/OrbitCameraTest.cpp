#include "gui/view/OrbitCamera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantu {
namespace {

double Elevation(const osg::Vec3d& offset) {
  return std::atan2(offset.y(), std::hypot(offset.x(), offset.z())) * 180.0 / osg::PI;
}

TCameraMove Move(TCameraMoveKind kind) {
  TCameraMove move;
  move.Kind = kind;
  return move;
}

TEST(OrbitCameraTest, StartsAtItsOffsetFromTheTarget) {
  TOrbitCamera camera;
  camera.SetTarget({0.0, 0.0, -2.0});
  EXPECT_EQ(camera.Eye(), osg::Vec3d(2.0, 8.0, -6.0));
  // The view matrix puts the target straight ahead.
  const osg::Vec3d ahead = camera.Target() * camera.ViewMatrix();
  EXPECT_NEAR(ahead.x(), 0.0, 1e-12);
  EXPECT_NEAR(ahead.y(), 0.0, 1e-12);
  EXPECT_NEAR(ahead.z(), -camera.DistanceToTarget(), 1e-12);
}

TEST(OrbitCameraTest, ZoomScalesTheDistanceAlongTheSameLine) {
  TOrbitCamera camera;
  const osg::Vec3d offset = camera.Offset();
  TCameraMove zoom = Move(cmZoom);
  zoom.DistanceFactor = 1.5;
  camera.Apply(zoom);
  EXPECT_NEAR((camera.Offset() - offset * 1.5).length(), 0.0, 1e-12);
}

TEST(OrbitCameraTest, OrbitTurnsAboutTheUpAxisAndStopsShortOfThePole) {
  TOrbitCamera camera;
  const double distance = camera.DistanceToTarget();
  const double elevation = Elevation(camera.Offset());
  TCameraMove orbit = Move(cmOrbit);
  orbit.TurnDegrees = 90.0;
  camera.Apply(orbit);
  // Counter-clockwise seen from above: the offset (2, 8, -4) turns to (-4, 8, -2).
  EXPECT_NEAR((camera.Offset() - osg::Vec3d(-4.0, 8.0, -2.0)).length(), 0.0, 1e-9);

  orbit.TurnDegrees = 0.0;
  orbit.PitchDegrees = 10.0;
  camera.Apply(orbit);
  EXPECT_NEAR(Elevation(camera.Offset()), elevation + 10.0, 1e-9);
  orbit.PitchDegrees = 500.0;
  camera.Apply(orbit);
  EXPECT_LT(Elevation(camera.Offset()), 90.0);
  EXPECT_GT(Elevation(camera.Offset()), 80.0);
  EXPECT_NEAR(camera.DistanceToTarget(), distance, 1e-9);
}

TEST(OrbitCameraTest, PanMovesTargetAndEyeTogetherAlongTheScreen) {
  TOrbitCamera camera;
  const osg::Vec3d offset = camera.Offset();
  const osg::Matrixd view = camera.ViewMatrix();
  TCameraMove pan = Move(cmPan);
  pan.ScreenX = 10.0;
  pan.ScreenY = -5.0;
  camera.Apply(pan);
  EXPECT_EQ(camera.Offset(), offset);
  // Seen from the camera: 10 to the right, 5 down, none along the line of sight.
  const double scale = PanScale(camera.DistanceToTarget(), TOrbitCamera::FocalLength);
  const osg::Vec3d seen = osg::Matrixd::transform3x3(camera.Target(), view);
  EXPECT_NEAR((seen - osg::Vec3d(10.0 * scale, -5.0 * scale, 0.0)).length(), 0.0, 1e-12);
}

}  // namespace
}  // namespace vantu
