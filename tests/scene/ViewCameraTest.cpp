/*
 * Checks the camera that circles a target: its start view, zoom, orbit, pan, follow and framing,
 * and the limits that the arena and its fog set. Where an arena matters, the tests take its
 * surroundings with CameraSurroundings, hand them over with SetSurroundings, and only then apply
 * moves or call Reset or FitArena. Results are read back as target, eye and offset, the offset
 * running from target to eye. Points are in scene axes, with y up and z equal to minus world y.
 */
#include "scene/ViewCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "scene/ViewSettings.h"

namespace vantu {
namespace {

// Angle in degrees above the horizontal plane, found from the height and the horizontal distance,
// so turning about the up axis does not change it.
double Elevation(const TPoint3D& offset) {
  return std::atan2(offset.Y, std::hypot(offset.X, offset.Z)) * 180.0 / std::numbers::pi;
}

double Distance(const TPoint3D& a, const TPoint3D& b) { return Length(a - b); }

TCameraMove Move(TCameraMoveKind kind) {
  TCameraMove move;
  move.Kind = kind;
  return move;
}

// The factor multiplies the distance to the target: below 1 comes nearer, above 1 goes away.
TCameraMove Zoom(double factor) {
  TCameraMove zoom = Move(cmZoom);
  zoom.DistanceFactor = factor;
  return zoom;
}

TCameraMove Orbit(double pitch, double turn) {
  TCameraMove orbit = Move(cmOrbit);
  orbit.PitchDegrees = pitch;
  orbit.TurnDegrees = turn;
  return orbit;
}

// A floor of 10 by 6 centred on (1, 2) and a wall 10 high standing across the line from the
// start view's eye to the scene origin: along x at y = 3 in the world, 0.2 thick.
void Place(TArenaObject& object, double x, double y) {
  object.Position.Elements(1) = x;
  object.Position.Elements(2) = y;
}

// The floor is placed by its centre and the wall by one end: from x = -5 the wall's length of 10
// reaches x = 5.
std::unique_ptr<TArena> WalledArena() {
  auto arena = std::make_unique<TArena>();
  auto floor = std::make_unique<TFloor>();
  Place(*floor, 1.0, 2.0);
  floor->Length = 10.0;
  floor->Width = 6.0;
  arena->AddObject(std::move(floor));
  auto wall = std::make_unique<TWall>();
  Place(*wall, -5.0, 3.0);
  wall->Length = 10.0;
  wall->Height = 10.0;
  // Comes after place and size are set, so that the shapes are made from these values.
  wall->GenerateShapes();
  arena->AddObject(std::move(wall));
  return arena;
}

// Where a scene point appears in a view of this width-to-height ratio: -1 to 1 across and up
// the view when it is in sight.
struct TViewPlace {
  double Across;
  double Up;
};

// Projects the point by hand, independently of the camera's own fitting. It needs a point in front
// of the eye and a view that is not straight up or down, since right would then have length zero.
TViewPlace PlaceInView(const TViewCamera& camera, const TPoint3D& point, double aspect) {
  // The offset points from target to eye, so the line of sight is its reverse, scaled to length 1.
  const TPoint3D forward = camera.Offset() * (-1.0 / camera.DistanceToTarget());
  TPoint3D right = Cross(forward, {0.0, 1.0, 0.0});
  right = right * (1.0 / Length(right));
  const TPoint3D up = Cross(right, forward);
  const TPoint3D seen = point - camera.Eye();
  // Half the view's height at depth 1. The field of view is the vertical one; the width follows
  // from the aspect.
  const double halfHeight = std::tan(TViewCamera::FieldOfView / 2 * std::numbers::pi / 180);
  const double depth = Dot(seen, forward);
  return {Dot(seen, right) / (depth * halfHeight * aspect), Dot(seen, up) / (depth * halfHeight)};
}

// Every corner of the box is in sight, and one of them near an edge: the box is not seen
// from farther than it needs.
void ExpectFramed(const TViewCamera& camera, const TSceneBox& box, double aspect) {
  // The largest share of the half view that a corner takes up. At most 1 means the camera is not
  // too near, above 0.9 that it is not too far.
  double outermost = 0.0;
  for (const TPoint3D& corner : box.Corners()) {
    const TViewPlace place = PlaceInView(camera, corner, aspect);
    EXPECT_LE(std::abs(place.Across), 1.0) << aspect;
    EXPECT_LE(std::abs(place.Up), 1.0) << aspect;
    outermost = std::max({outermost, std::abs(place.Across), std::abs(place.Up)});
  }
  EXPECT_GT(outermost, 0.9) << aspect;
}

TEST(ViewCameraTest, StartsAtItsOffsetFromHomeAndResetReturnsThereWithoutAnArena) {
  TViewCamera camera;
  camera.SetHome({0.0, 0.0, -2.0});
  camera.Reset(1.5);
  // Home (0, 0, -2) plus the start offset (2, 8, -4). With no arena to frame, the aspect does not
  // affect the distance.
  EXPECT_NEAR(Distance(camera.Eye(), {2.0, 8.0, -6.0}), 0.0, 1e-12);
  // The three moves disturb distance, direction and target in turn, so Reset has to restore all of
  // them.
  camera.Apply(Zoom(0.5));
  camera.Apply(Orbit(-10.0, 30.0));
  TCameraMove pan = Move(cmPan);
  pan.ScreenX = 40.0;
  camera.Apply(pan);
  camera.Reset(1.5);
  EXPECT_NEAR(Distance(camera.Target(), {0.0, 0.0, -2.0}), 0.0, 1e-12);
  EXPECT_NEAR(Distance(camera.Offset(), CameraOffset), 0.0, 1e-12);
}

TEST(ViewCameraTest, ZoomScalesTheDistanceAlongTheSameLineWithinItsLimits) {
  const double start = Length(CameraOffset);
  // The start distance is the square root of 84, about 9.17. One notch of the wheel changes it by
  // a factor of 1.1: a notch away from the user gives about 8.33, two towards the user about
  // 11.09.
  struct TCase {
    TCameraMove Move;
    double Distance;
  } cases[] = {
      {Zoom(1.5), 1.5 * start},
      {TMouseNavigation::Wheel(1.0), start / 1.1},  // a notch away from the user comes nearer
      {TMouseNavigation::Wheel(-2.0), start * 1.1 * 1.1},
      {Zoom(1e-6), TCameraLimits().MinimumDistance},
      {Zoom(1e6), TCameraLimits().MaximumDistance},
  };
  for (const TCase& c : cases) {
    // A new camera for each case, since zooms would otherwise multiply.
    TViewCamera camera;
    camera.Apply(c.Move);
    EXPECT_NEAR(camera.DistanceToTarget(), c.Distance, 1e-9) << c.Move.DistanceFactor;
    // Both offsets are scaled to length 1, so only their directions are compared.
    EXPECT_NEAR(
        Distance(camera.Offset() * (1.0 / camera.DistanceToTarget()), CameraOffset * (1.0 / start)),
        0.0, 1e-12);
  }
}

TEST(ViewCameraTest, OrbitTurnsAboutTheUpAxisAndKeepsAboveTheFloorAndShortOfThePole) {
  TViewCamera camera;
  const double distance = camera.DistanceToTarget();
  const double elevation = Elevation(camera.Offset());
  camera.Apply(Orbit(0.0, 90.0));
  // Counter-clockwise seen from above: the offset (2, 8, -4) turns to (-4, 8, -2).
  EXPECT_NEAR(Distance(camera.Offset(), {-4.0, 8.0, -2.0}), 0.0, 1e-9);
  // Pitch adds to the elevation degree for degree: about 60.8 at the start becomes 70.8, still
  // below the maximum.
  camera.Apply(Orbit(10.0, 0.0));
  EXPECT_NEAR(Elevation(camera.Offset()), elevation + 10.0, 1e-9);
  // Far more than a full turn, to show that the elevation stops at its limit and does not wrap
  // round.
  camera.Apply(Orbit(500.0, 0.0));
  EXPECT_NEAR(Elevation(camera.Offset()), TCameraLimits().MaximumElevation, 1e-9);
  camera.Apply(Orbit(-500.0, 0.0));
  EXPECT_NEAR(Elevation(camera.Offset()), TCameraLimits().MinimumElevation, 1e-9);
  EXPECT_GT(camera.Eye().Y, 0.0);
  EXPECT_NEAR(camera.DistanceToTarget(), distance, 1e-9);
}

TEST(ViewCameraTest, PanMovesTargetAndEyeTogetherButNeverBelowTheFloor) {
  TViewCamera camera;
  const TPoint3D offset = camera.Offset();
  TCameraMove pan = Move(cmPan);
  pan.ScreenX = 10.0;
  camera.Apply(pan);
  EXPECT_NEAR(Distance(camera.Offset(), offset), 0.0, 1e-12);
  // PanScale turns a step on the screen into a length at the target's distance, so 10 across the
  // screen moves the target by 10 times the scale.
  const double scale = PanScale(camera.DistanceToTarget(), TViewCamera::FocalLength);
  EXPECT_NEAR(Length(camera.Target()), 10.0 * scale, 1e-12);
  EXPECT_NEAR(Dot(camera.Target(), offset), 0.0, 1e-12) << "across the line of sight";

  pan.ScreenX = 0.0;
  pan.ScreenY = -5000.0;  // down the screen, which would take the target under the floor
  camera.Apply(pan);
  EXPECT_GE(camera.Target().Y, 0.0);
}

TEST(ViewCameraTest, TheEyeNeitherPassesThroughAFaceNorComesCloseToOne) {
  // The start eye is at t = 1 and zooming scales t, so each factor is the t it leads to. Factor
  // 0.9 puts the eye at y = 3.6, well clear of the wall. Factor 0.78 gives y = 3.12, only 0.02
  // from the face, and 0.5 gives y = 2, beyond the wall.
  const std::unique_ptr<TArena> arena = WalledArena();
  // The eye at the world point (2t, 4t, 8t) meets the wall's near side, y = 3.1, at t = 0.775.
  struct TCase {
    double Factor;
    bool Moves;
  } cases[] = {{0.9, true}, {0.78, false}, {0.5, false}, {1.2, true}};
  for (const TCase& c : cases) {
    TViewCamera camera;
    camera.SetSurroundings(CameraSurroundings(*arena));
    const double distance = camera.DistanceToTarget();
    camera.Apply(Zoom(c.Factor));
    // A refused zoom leaves the distance as it was; the camera does not go part of the way.
    EXPECT_NEAR(camera.DistanceToTarget(), c.Moves ? c.Factor * distance : distance, 1e-9)
        << c.Factor;
  }
}

TEST(ViewCameraTest, FitArenaShowsTheWholeArenaFromThePresentDirection) {
  const std::unique_ptr<TArena> arena = WalledArena();
  const TCameraSurroundings surroundings = CameraSurroundings(*arena);
  // Extent is optional and is dereferenced below, so the test has to stop here if it is empty.
  ASSERT_TRUE(surroundings.Extent);
  // The floor reaches from (-4, -1) to (6, 5), the wall from z = 0 to 10.
  EXPECT_NEAR(Distance(surroundings.Extent->Low, {-5.0, 0.0, -5.0}), 0.0, 1e-9);
  // The change of sign swaps the ends: world y = -1 gives the highest scene z, 1, and y = 5 the
  // lowest, -5.
  EXPECT_NEAR(Distance(surroundings.Extent->High, {6.0, 10.0, 1.0}), 0.0, 1e-9);

  // From narrow to very wide: below 1 the view's width is the tighter side, above 1 its height.
  for (const double aspect : {0.6, 1.0, 16.0 / 9.0, 928.0 / 212.0}) {
    TViewCamera camera;
    camera.SetSurroundings(surroundings);
    // Turned away from the start view first, so that keeping the present direction differs from
    // going back to the start.
    camera.Apply(Orbit(0.0, 30.0));
    const TPoint3D direction = camera.Offset() * (1.0 / camera.DistanceToTarget());
    camera.FitArena(aspect);
    EXPECT_NEAR(Distance(camera.Target(), surroundings.Extent->Centre()), 0.0, 1e-9);
    EXPECT_NEAR(Distance(camera.Offset() * (1.0 / camera.DistanceToTarget()), direction), 0.0,
                1e-9);
    ExpectFramed(camera, *surroundings.Extent, aspect);
  }
}

TEST(ViewCameraTest, ResetFramesTheArenaFromTheStartDirection) {
  // A long, low arena: a floor of 20 by 2 and nothing standing on it.
  TArena arena;
  auto floor = std::make_unique<TFloor>();
  Place(*floor, 3.0, 1.0);
  floor->Length = 20.0;
  floor->Width = 2.0;
  arena.AddObject(std::move(floor));
  const TCameraSurroundings surroundings = CameraSurroundings(arena);
  for (const double aspect : {0.5, 1.0, 928.0 / 212.0}) {
    TViewCamera camera;
    camera.SetSurroundings(surroundings);
    // Changes both elevation and heading, which Reset has to undo, unlike FitArena.
    camera.Apply(Orbit(20.0, 70.0));
    camera.Reset(aspect);
    EXPECT_NEAR(Distance(camera.Offset() * (1.0 / camera.DistanceToTarget()),
                         CameraOffset * (1.0 / Length(CameraOffset))),
                0.0, 1e-12);
    ExpectFramed(camera, *surroundings.Extent, aspect);
  }
}

TEST(ViewCameraTest, TheFarthestDistanceKeepsTheArenaNearerThanTheFogsEnd) {
  TCameraSurroundings hall;
  hall.Extent = TSceneBox{{0.0, 0.0, -6.0}, {6.0, 2.0, 0.0}};
  // Half the box's diagonal: the square root of 36 + 4 + 36, halved.
  const double radius = hall.Extent->Radius();  // about 4.36
  const double clear = MaximumDistance(hall);
  EXPECT_NEAR(clear, 2 * FitDistance(radius, 0.5), 1e-12);
  // With fog ending at 16 the limit is about 11.64, so the far side of the arena's sphere just
  // reaches the fog's end. With 6 that rule would leave only 1.64, so half the fog's end, 3,
  // applies. With 0.2 even half is below the minimum distance, which then wins.
  struct TCase {
    double FogEnd;
    double Limit;
  } cases[] = {
      {16.0, 16.0 - radius},
      {1000.0, clear},  // far fog changes nothing
      {6.0, 3.0},       // too thick for the whole arena: the target halfway
      {0.2, TCameraLimits().MinimumDistance},
      {std::numeric_limits<double>::infinity(), clear},
  };
  for (const TCase& c : cases) {
    TCameraSurroundings foggy = hall;
    foggy.FogEnd = c.FogEnd;
    EXPECT_NEAR(MaximumDistance(foggy), c.Limit, 1e-12) << c.FogEnd;

    // Zooming out stops there, and the first step back comes nearer.
    TViewCamera camera;
    camera.SetSurroundings(foggy);
    camera.Reset(1.0);
    // Forty notches multiply the distance by about 45 if nothing stops them, more than enough to
    // reach the limit.
    for (int notch = 0; notch < 40; ++notch) camera.Apply(TMouseNavigation::Wheel(-1.0));
    EXPECT_NEAR(camera.DistanceToTarget(), c.Limit, 1e-9) << c.FogEnd;
    camera.Apply(TMouseNavigation::Wheel(1.0));
    // Where the limit is already the minimum distance there is no room to come nearer, so the
    // check does not apply.
    if (c.Limit > TCameraLimits().MinimumDistance) {
      EXPECT_LT(camera.DistanceToTarget(), c.Limit) << c.FogEnd;
    }
  }
}

TEST(ViewCameraTest, ArenaFogIsPartOfTheSurroundings) {
  TArena arena;
  auto fog = std::make_unique<TAmbience>();
  fog->Fog = true;
  fog->FogEnd = 12.0;
  arena.SetAmbience(std::move(fog));
  EXPECT_EQ(CameraSurroundings(arena).FogEnd, 12.0);
  // Replaces the foggy ambience by one with default settings. FogEnd is then empty, which is how
  // the surroundings say that there is no fog.
  arena.SetAmbience(std::make_unique<TAmbience>());
  EXPECT_FALSE(CameraSurroundings(arena).FogEnd);
}

TEST(ViewCameraTest, FollowMovesTheTargetAndKeepsTheOffset) {
  TViewCamera camera;
  // Gives the camera an offset other than the start one, so that a return to the start offset
  // would be noticed.
  camera.Apply(Orbit(5.0, 5.0));
  const TPoint3D offset = camera.Offset();
  // Takes the new target itself, not a step; the eye moves by the same amount as the target.
  camera.Follow({3.0, 0.0, -1.0});
  EXPECT_NEAR(Distance(camera.Target(), {3.0, 0.0, -1.0}), 0.0, 1e-12);
  EXPECT_NEAR(Distance(camera.Offset(), offset), 0.0, 1e-12);
}

}  // namespace
}  // namespace vantu
