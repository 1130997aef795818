#pragma once

#include "scene/CameraSurroundings.h"
#include "scene/MouseNavigation.h"
#include "scene/SceneCoordinates.h"

namespace vantu {

// How far the camera may go. Distances are to its target; elevations are degrees of the eye
// above the target's horizontal plane.
struct TCameraLimits {
  double MinimumDistance = 0.5;
  double MaximumDistance = 100.0;
  double MinimumElevation = 3.0;
  double MaximumElevation = 89.0;
  // The least distance the eye keeps from a solid face.
  double Clearance = 0.15;
};

// The 3-D view's camera: a target point it looks at and orbits, and the eye's offset from
// that target, in scene coordinates (y up). Every move keeps the eye within the limits: above
// the floor, out of the arena's objects, and near enough to see the arena.
class TViewCamera {
public:
  // The camera's focal length, as the pan scale takes it.
  static constexpr double FocalLength = 50.0;
  // The vertical field of view, degrees.
  static constexpr double FieldOfView = 45.0;

  // The start view around the scene origin, without surroundings.
  TViewCamera();

  TPoint3D Target() const { return target_; }
  TPoint3D Offset() const { return offset_; }
  TPoint3D Eye() const { return target_ + offset_; }
  double DistanceToTarget() const { return Length(offset_); }
  const TCameraLimits& Limits() const { return limits_; }

  // The start view looks at Home from the view's fixed offset; Reset returns to it.
  void SetHome(const TPoint3D& Home);
  void Reset();
  // The arena the camera keeps out of and in sight; sets the largest distance.
  void SetSurroundings(TCameraSurroundings Surroundings);

  // Carries out what one mouse move asks for, as far as the limits allow; a move that would
  // take the eye through or into an object is not made.
  void Apply(const TCameraMove& Move);
  // Looks at the middle of the arena from the present direction, from just far enough that
  // all of it is in sight at this width-to-height ratio of the view.
  void FitArena(double AspectRatio);
  // Moves the target to Point; the eye keeps its offset.
  void Follow(const TPoint3D& Point);

private:
  void zoom(double factor);
  // Turns about the up axis through the target; pitches within the elevation limits.
  void orbit(double pitchDegrees, double turnDegrees);
  // Moves the target, and the eye with it, in the view plane; never below the floor.
  void pan(double screenX, double screenY);
  void moveTo(const TPoint3D& target, const TPoint3D& offset);

  TPoint3D home_;
  TPoint3D target_;
  TPoint3D offset_;
  TCameraLimits limits_;
  TCameraSurroundings surroundings_;
};

// The distance from which a sphere of this radius just fills the narrower of the view's two
// fields of view.
double FitDistance(double Radius, double AspectRatio);

}  // namespace vantu
