#include "scene/SceneCoordinates.h"

namespace vantu {

TPoint3D ToScenePoint(const TPoint3D& World) { return {World.X, World.Z, -World.Y}; }

TPoint3D ToScenePoint(const TVector& World) {
  return ToScenePoint(TPoint3D{World.Elements(1), World.Elements(2), World.Elements(3)});
}

double ToSceneDegrees(double Radians) { return Radians * SceneDegreesPerRadian; }

}  // namespace vantu
