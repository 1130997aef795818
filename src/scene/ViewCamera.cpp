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

double Elevation(const TPoint3D& offset) {
  return Degrees(std::atan2(offset.Y, std::hypot(offset.X, offset.Z)));
}

// The offset of the given length, elevation and azimuth (radians, from +x towards +z).
TPoint3D OffsetAt(double distance, double elevation, double azimuth) {
  return TPoint3D{std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                  std::cos(elevation) * std::sin(azimuth)} *
         distance;
}

}  // namespace

double FitDistance(double Radius, double AspectRatio) {
  const double halfHeight = Radians(TViewCamera::FieldOfView / 2);
  const double halfWidth = std::atan(std::tan(halfHeight) * AspectRatio);
  return Radius / std::sin(std::min(halfHeight, halfWidth));
}

TViewCamera::TViewCamera() : offset_(CameraOffset) {}

void TViewCamera::SetHome(const TPoint3D& Home) {
  home_ = Home;
  Reset();
}

void TViewCamera::Reset() {
  target_ = home_;
  offset_ = CameraOffset;
}

void TViewCamera::SetSurroundings(TCameraSurroundings Surroundings) {
  surroundings_ = std::move(Surroundings);
  // Far enough for the start view and to see the whole arena in a view twice as high as wide.
  const double radius = surroundings_.Extent ? surroundings_.Extent->Radius() : 0.0;
  limits_.MaximumDistance = std::max(2 * Length(CameraOffset), 2 * FitDistance(radius, 0.5));
}

void TViewCamera::Apply(const TCameraMove& Move) {
  switch (Move.Kind) {
    case cmZoom: zoom(Move.DistanceFactor); break;
    case cmOrbit: orbit(Move.PitchDegrees, Move.TurnDegrees); break;
    case cmPan: pan(Move.ScreenX, Move.ScreenY); break;
    case cmNone: break;
  }
}

void TViewCamera::FitArena(double AspectRatio) {
  if (!surroundings_.Extent || !(AspectRatio > 0.0)) return;
  const double distance = std::clamp(FitDistance(surroundings_.Extent->Radius(), AspectRatio),
                                     limits_.MinimumDistance, limits_.MaximumDistance);
  target_ = surroundings_.Extent->Centre();
  offset_ = offset_ * (distance / DistanceToTarget());
}

void TViewCamera::Follow(const TPoint3D& Point) { target_ = Point; }

void TViewCamera::zoom(double factor) {
  if (!std::isfinite(factor) || !(factor > 0.0)) return;
  const double distance = DistanceToTarget();
  const double wanted =
      std::clamp(distance * factor, limits_.MinimumDistance, limits_.MaximumDistance);
  moveTo(target_, offset_ * (wanted / distance));
}

void TViewCamera::orbit(double pitchDegrees, double turnDegrees) {
  const double azimuth = std::atan2(offset_.Z, offset_.X) - Radians(turnDegrees);
  const double elevation = std::clamp(Elevation(offset_) + pitchDegrees, limits_.MinimumElevation,
                                      limits_.MaximumElevation);
  moveTo(target_, OffsetAt(DistanceToTarget(), Radians(elevation), azimuth));
}

void TViewCamera::pan(double screenX, double screenY) {
  const TPoint3D forward = offset_ * (-1.0 / DistanceToTarget());
  TPoint3D right = Cross(forward, Up);
  right = right * (1.0 / Length(right));
  const TPoint3D up = Cross(right, forward);
  const double scale = PanScale(DistanceToTarget(), FocalLength);
  TPoint3D target = target_ + (right * screenX + up * screenY) * scale;
  target.Y = std::max(target.Y, 0.0);
  moveTo(target, offset_);
}

void TViewCamera::moveTo(const TPoint3D& target, const TPoint3D& offset) {
  if (!WayIsClear(surroundings_, Eye(), target + offset, limits_.Clearance)) return;
  target_ = target;
  offset_ = offset;
}

}  // namespace vantu
