#pragma once

#include "foundations/Matrices.h"

namespace vantu {

// A point or direction of three reals. Which frame it belongs to (the world, an arena
// object's own frame or the scene) is said wherever one is used.
struct TPoint3D {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  friend constexpr bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

// Vector arithmetic on points and directions of the same frame.
constexpr TPoint3D operator+(const TPoint3D& A, const TPoint3D& B) {
  return {A.X + B.X, A.Y + B.Y, A.Z + B.Z};
}
constexpr TPoint3D operator-(const TPoint3D& A, const TPoint3D& B) {
  return {A.X - B.X, A.Y - B.Y, A.Z - B.Z};
}
constexpr TPoint3D operator*(const TPoint3D& A, double Factor) {
  return {A.X * Factor, A.Y * Factor, A.Z * Factor};
}
constexpr double Dot(const TPoint3D& A, const TPoint3D& B) {
  return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}
constexpr TPoint3D Cross(const TPoint3D& A, const TPoint3D& B) {
  return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}
double Length(const TPoint3D& A);

// Where a scene object stands and how far it is turned about the scene's up axis, in
// degrees, counter-clockwise seen from above.
struct TScenePose {
  TPoint3D Position;
  double TurnAngle = 0.0;
};

// Scene angles are degrees; world angles in radians are scaled by this factor.
inline constexpr double SceneDegreesPerRadian = 57.295779513082325227;

// The scene's y axis points up: the world point (x, y, z) lies at the scene point (x, z, -y).
// The mapping is a rotation, so turning and winding senses are kept.
TPoint3D ToScenePoint(const TPoint3D& World);
// Elements 1 to 3 of a world position vector.
TPoint3D ToScenePoint(const TVector& World);

double ToSceneDegrees(double Radians);

}  // namespace vantu
