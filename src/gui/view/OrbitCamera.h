#pragma once

#include <osg/Matrixd>
#include <osg/Vec3d>

#include "scene/MouseNavigation.h"
#include "scene/SceneCoordinates.h"

namespace vantu {

// The view's camera: a target point it looks at and orbits, and the camera's offset from that
// target, both in scene coordinates (y up).
class TOrbitCamera {
public:
  // The camera's focal length, as the pan scale takes it.
  static constexpr double FocalLength = 50.0;
  // The vertical field of view, degrees.
  static constexpr double FieldOfView = 45.0;

  TOrbitCamera();

  osg::Vec3d Target() const { return target_; }
  osg::Vec3d Offset() const { return offset_; }
  osg::Vec3d Eye() const { return target_ + offset_; }
  double DistanceToTarget() const { return offset_.length(); }
  void SetTarget(const TPoint3D& Target);
  // Moves the camera along its line of sight to this distance from the target.
  void SetDistance(double Distance);

  // Carries out what one mouse move asks for.
  void Apply(const TCameraMove& Move);

  osg::Matrixd ViewMatrix() const;

private:
  void zoom(double factor);
  // Turns about the up axis through the target; pitches towards or away from the pole,
  // never over it.
  void orbit(double pitchDegrees, double turnDegrees);
  // Moves the target, and the camera with it, in the view plane.
  void pan(double screenX, double screenY);

  osg::Vec3d target_;
  osg::Vec3d offset_;
};

}  // namespace vantu
