/*
 * Converts world points and angles to the scene's axes and degrees; the vector overload goes
 * through the point one, so both share one axis mapping.
 */
#include "scene/SceneCoordinates.h"

#include <cmath>

namespace vantu {

// World (1, 2, 3) becomes scene (1, 3, -2).
TPoint3D ToScenePoint(const TPoint3D& World) { return {World.X, World.Z, -World.Y}; }

TPoint3D ToScenePoint(const TVector& World) {
  return ToScenePoint(TPoint3D{World.Elements(1), World.Elements(2), World.Elements(3)});
}

double Length(const TPoint3D& A) { return std::sqrt(Dot(A, A)); }

double ToSceneDegrees(double Radians) { return Radians * SceneDegreesPerRadian; }

}  // namespace vantu
