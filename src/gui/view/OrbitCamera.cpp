#include "gui/view/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include <osg/Math>

#include "scene/ViewSettings.h"

namespace vantu {
namespace {

const osg::Vec3d Up(0.0, 1.0, 0.0);
// The highest elevation an orbit reaches; at the pole the view's up direction is lost.
constexpr double MaximumElevation = 89.0;

osg::Vec3d ToVec(const TPoint3D& point) { return {point.X, point.Y, point.Z}; }

}  // namespace

TOrbitCamera::TOrbitCamera() : offset_(ToVec(CameraOffset)) {}

void TOrbitCamera::SetTarget(const TPoint3D& Target) { target_ = ToVec(Target); }

void TOrbitCamera::SetDistance(double Distance) { offset_ *= Distance / offset_.length(); }

void TOrbitCamera::Apply(const TCameraMove& Move) {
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

osg::Matrixd TOrbitCamera::ViewMatrix() const { return osg::Matrixd::lookAt(Eye(), target_, Up); }

void TOrbitCamera::zoom(double factor) {
  if (std::isfinite(factor) && factor > 0.0) offset_ *= factor;
}

void TOrbitCamera::orbit(double pitchDegrees, double turnDegrees) {
  const double distance = offset_.length();
  const double horizontal = std::hypot(offset_.x(), offset_.z());
  const double elevation = osg::RadiansToDegrees(std::atan2(offset_.y(), horizontal));
  const double azimuth = std::atan2(offset_.z(), offset_.x()) - osg::DegreesToRadians(turnDegrees);
  const double raised = osg::DegreesToRadians(
      std::clamp(elevation + pitchDegrees, -MaximumElevation, MaximumElevation));
  offset_ = osg::Vec3d(std::cos(raised) * std::cos(azimuth), std::sin(raised),
                       std::cos(raised) * std::sin(azimuth)) *
            distance;
}

void TOrbitCamera::pan(double screenX, double screenY) {
  const osg::Vec3d forward = -offset_ / offset_.length();
  osg::Vec3d right = forward ^ Up;
  right.normalize();
  const osg::Vec3d up = right ^ forward;
  const double scale = PanScale(DistanceToTarget(), FocalLength);
  target_ += (right * screenX + up * screenY) * scale;
}

}  // namespace vantu
