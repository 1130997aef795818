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

  // Where the start view looks while there is no arena.
  void SetHome(const TPoint3D& Home);
  // The start view: from the view's fixed offset direction, at the middle of the arena from
  // just far enough that all of it is in sight at this width-to-height ratio of the view (as
  // far as the limits allow); without an arena, at Home from the fixed offset.
  void Reset(double AspectRatio);
  // The arena the camera keeps out of and in sight; sets the largest distance and comes
  // nearer when it is beyond it.
  void SetSurroundings(TCameraSurroundings Surroundings);
  const std::optional<TSceneBox>& ArenaExtent() const { return surroundings_.Extent; }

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
  void frameArena(const TPoint3D& direction, double aspectRatio);

  TPoint3D home_;
  TPoint3D target_;
  TPoint3D offset_;
  TCameraLimits limits_;
  TCameraSurroundings surroundings_;
};

// The distance from which a sphere of this radius just fills the narrower of the view's two
// fields of view.
double FitDistance(double Radius, double AspectRatio);

// The least distance from Target along Direction (a unit vector from the target towards the
// eye) at which every corner of Box is in a view of this width-to-height ratio, a small
// margin inside its edges.
double FramingDistance(const TSceneBox& Box, const TPoint3D& Target, const TPoint3D& Direction,
                       double AspectRatio);

// The camera's largest distance to its target: enough for the start view and to see the
// whole arena in a view twice as high as wide. With fog, the eye stays near enough that an
// arena around the target is nearer than the fog's end, or, where the fog is too thick for
// that, that the target is at most halfway to it.
double MaximumDistance(const TCameraSurroundings& Surroundings);

}  // namespace vantu
