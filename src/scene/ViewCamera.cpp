/*
 * Moves the 3-D view's camera, held as a target point and the eye's offset from it. Apply sends a
 * mouse move to zoom, orbit or pan, each of which works out a new target and offset and leaves it
 * to moveTo to accept or refuse them. Reset, FitArena, Follow and SetSurroundings write the state
 * directly, without the check in moveTo. Framing reads the arena's extent and the largest
 * distance, so SetSurroundings has to come before Reset or FitArena for a new arena.
 */
#include "scene/ViewCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "scene/ViewSettings.h"

namespace vantu {
namespace {

constexpr TPoint3D Up{0.0, 1.0, 0.0};

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Degrees above the horizontal plane, to match the units of TCameraLimits.
double Elevation(const TPoint3D& offset) {
  return Degrees(std::atan2(offset.Y, std::hypot(offset.X, offset.Z)));
}

// The offset of the given length, elevation and azimuth (radians, from +x towards +z).
TPoint3D OffsetAt(double distance, double elevation, double azimuth) {
  return TPoint3D{std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                  std::cos(elevation) * std::sin(azimuth)} *
         distance;
}

// A corner this close to the view's edge still counts as in sight; a framed arena keeps it
// free on each side.
constexpr double FramingMargin = 0.04;

}  // namespace

double FitDistance(double Radius, double AspectRatio) {
  const double halfHeight = Radians(TViewCamera::FieldOfView / 2);
  const double halfWidth = std::atan(std::tan(halfHeight) * AspectRatio);
  // The sight lines at the view's edge touch the sphere, so the distance follows from the sine and
  // not the tangent. For radius 1 it is about 2.61 at a ratio of 1, and about 4.93 at 0.5, where
  // the width is the narrower side.
  return Radius / std::sin(std::min(halfHeight, halfWidth));
}

double FramingDistance(const TSceneBox& Box, const TPoint3D& Target, const TPoint3D& Direction,
                       double AspectRatio) {
  const TPoint3D forward = Direction * -1.0;
  // Direction must not be vertical: the cross product with Up would be zero and could not be
  // scaled to unit length.
  TPoint3D right = Cross(forward, Up);
  right = right * (1.0 / Length(right));
  const TPoint3D up = Cross(right, forward);
  // Narrowing the half height also narrows the half width derived from it, so the margin applies
  // on all four sides.
  const double tanHalfHeight =
      std::tan(Radians(TViewCamera::FieldOfView / 2)) * (1 - FramingMargin);
  const double tanHalfWidth = tanHalfHeight * AspectRatio;
  double distance = 0.0;
  for (const TPoint3D& corner : Box.Corners()) {
    const TPoint3D fromTarget = corner - Target;
    // The corner's depth in the view is the eye's distance plus how far it lies beyond the
    // target; it must be deep enough for its sideways and upward offsets.
    const double depthNeeded =
        std::max({std::abs(Dot(fromTarget, right)) / tanHalfWidth,
                  std::abs(Dot(fromTarget, up)) / tanHalfHeight, CameraNearPlaneBias});
    // A corner on the eye's side of the target has a negative forward part and so asks for more
    // distance: a needed depth of 5 for a corner 1 nearer the eye gives 6. The farthest demand of
    // all corners wins.
    distance = std::max(distance, depthNeeded - Dot(fromTarget, forward));
  }
  return distance;
}

double MaximumDistance(const TCameraSurroundings& Surroundings) {
  const double radius = Surroundings.Extent ? Surroundings.Extent->Radius() : 0.0;
  const double clear = std::max(2 * Length(CameraOffset), 2 * FitDistance(radius, 0.5));
  // An infinite fog end counts as no fog.
  if (!Surroundings.FogEnd || !std::isfinite(*Surroundings.FogEnd)) return clear;
  const double fogEnd = *Surroundings.FogEnd;
  // With the fog's end at 30, an arena radius of 10 allows 20, while a radius of 20 would leave
  // only 10 and half the fog distance, 15, is used instead.
  const double foggy = std::max({fogEnd - radius, fogEnd / 2, TCameraLimits().MinimumDistance});
  return std::min(clear, foggy);
}

TViewCamera::TViewCamera() : offset_(CameraOffset) {}

void TViewCamera::SetHome(const TPoint3D& Home) { home_ = Home; }

void TViewCamera::Reset(double AspectRatio) {
  // Home and the fixed offset are set first because frameArena changes nothing without an arena or
  // with an unusable ratio.
  target_ = home_;
  offset_ = CameraOffset;
  frameArena(CameraOffset * (1.0 / Length(CameraOffset)), AspectRatio);
}

void TViewCamera::SetSurroundings(TCameraSurroundings Surroundings) {
  surroundings_ = std::move(Surroundings);
  limits_.MaximumDistance = MaximumDistance(surroundings_);
  const double distance = DistanceToTarget();
  // Shortening the offset keeps the viewing direction: from 40 to a limit of 25 it is scaled by
  // 0.625. The new limit must already be in place.
  if (distance > limits_.MaximumDistance) offset_ = offset_ * (limits_.MaximumDistance / distance);
}

void TViewCamera::Apply(const TCameraMove& Move) {
  switch (Move.Kind) {
    case cmZoom:
      zoom(Move.DistanceFactor);
      break;
    case cmOrbit:
      orbit(Move.PitchDegrees, Move.TurnDegrees);
      break;
    case cmPan:
      pan(Move.ScreenX, Move.ScreenY);
      break;
    case cmNone:
      break;
  }
}

void TViewCamera::FitArena(double AspectRatio) {
  frameArena(offset_ * (1.0 / DistanceToTarget()), AspectRatio);
}

void TViewCamera::frameArena(const TPoint3D& direction, double aspectRatio) {
  // Written as a negated comparison so that a NaN ratio is turned away as well as zero and
  // negative ones.
  if (!surroundings_.Extent || !(aspectRatio > 0.0) || !std::isfinite(aspectRatio)) return;
  target_ = surroundings_.Extent->Centre();
  const double distance =
      std::clamp(FramingDistance(*surroundings_.Extent, target_, direction, aspectRatio),
                 limits_.MinimumDistance, limits_.MaximumDistance);
  offset_ = direction * distance;
}

void TViewCamera::Follow(const TPoint3D& Point) { target_ = Point; }

void TViewCamera::zoom(double factor) {
  if (!std::isfinite(factor) || !(factor > 0.0)) return;
  const double distance = DistanceToTarget();
  const double wanted =
      std::clamp(distance * factor, limits_.MinimumDistance, limits_.MaximumDistance);
  // The scale comes from the clamped distance: at distance 10 a factor of 0.01 asks for 0.1, is
  // held at 0.5 and scales the offset by 0.05.
  moveTo(target_, offset_ * (wanted / distance));
}

void TViewCamera::orbit(double pitchDegrees, double turnDegrees) {
  const double azimuth = std::atan2(offset_.Z, offset_.X) - Radians(turnDegrees);
  // Stopping at 89 degrees keeps the offset off the vertical, where pan and frameArena could not
  // find a right-hand direction. A pitch of 20 from 80 degrees therefore ends at 89.
  const double elevation = std::clamp(Elevation(offset_) + pitchDegrees, limits_.MinimumElevation,
                                      limits_.MaximumElevation);
  moveTo(target_, OffsetAt(DistanceToTarget(), Radians(elevation), azimuth));
}

void TViewCamera::pan(double screenX, double screenY) {
  // The offset points from the target to the eye, so its reverse is the viewing direction.
  const TPoint3D forward = offset_ * (-1.0 / DistanceToTarget());
  TPoint3D right = Cross(forward, Up);
  right = right * (1.0 / Length(right));
  const TPoint3D up = Cross(right, forward);
  const double scale = PanScale(DistanceToTarget(), FocalLength);
  TPoint3D target = target_ + (right * screenX + up * screenY) * scale;
  // With the target at or above the floor and the offset's elevation positive, the eye stays above
  // the floor too.
  target.Y = std::max(target.Y, 0.0);
  moveTo(target, offset_);
}

void TViewCamera::moveTo(const TPoint3D& target, const TPoint3D& offset) {
  // Eye() must still give the old position here, so both fields are written only after the check.
  // A refused move leaves them both unchanged.
  if (!WayIsClear(surroundings_, Eye(), target + offset, limits_.Clearance)) return;
  target_ = target;
  offset_ = offset;
}

}  // namespace vantu
