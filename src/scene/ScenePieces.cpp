/*
 * Makes the rectangles, boxes and spheres that arena objects are drawn from, and works out the
 * geometry a viewer needs from them. The makers fill in only the fields of their own kind and
 * leave the rest at their defaults. RectangleCorners then derives a rectangle's corners from its
 * facing, width axis and sizes, so no corner is stored in the piece.
 */
#include "scene/ScenePieces.h"

namespace vantu {
namespace {

TPoint3D axisVector(TAxis axis) {
  switch (axis) {
    case axX:
      return {1.0, 0.0, 0.0};
    case axY:
      return {0.0, 1.0, 0.0};
    case axZ:
      break;
  }
  // The z axis leaves the switch to end here, so the function returns a value on every path.
  return {0.0, 0.0, 1.0};
}

TPoint3D cross(const TPoint3D& a, const TPoint3D& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// centre + a * u + b * v
TPoint3D offset(const TPoint3D& centre, double a, const TPoint3D& u, double b, const TPoint3D& v) {
  return {centre.X + a * u.X + b * v.X, centre.Y + a * u.Y + b * v.Y, centre.Z + a * u.Z + b * v.Z};
}

// Meant for sideways facings only: the width runs along whichever horizontal axis the facing does
// not use.
TAxis horizontalWidthAxis(TFacing facing) {
  return facing == fcPlusY || facing == fcMinusY ? axX : axY;
}

}  // namespace

TScenePiece SideRectangle(const TPoint3D& Centre, TFacing Facing, double Width, double Height,
                          const TSceneMaterial& Material) {
  return FlatRectangle(Centre, Facing, horizontalWidthAxis(Facing), Width, Height, Material);
}

TScenePiece FlatRectangle(const TPoint3D& Centre, TFacing Facing, TAxis WidthAxis, double Width,
                          double Height, const TSceneMaterial& Material) {
  TScenePiece piece;
  piece.Kind = pkRectangle;
  piece.Centre = Centre;
  piece.Facing = Facing;
  piece.WidthAxis = WidthAxis;
  piece.Width = Width;
  piece.Height = Height;
  piece.Material = Material;
  return piece;
}

TScenePiece Box(const TPoint3D& Centre, const TPoint3D& Extent, const TSceneMaterial& Material) {
  TScenePiece piece;
  piece.Kind = pkBox;
  piece.Centre = Centre;
  piece.Extent = Extent;
  piece.Material = Material;
  return piece;
}

TScenePiece Sphere(const TPoint3D& Centre, double Radius, const TSceneMaterial& Material) {
  TScenePiece piece;
  piece.Kind = pkSphere;
  piece.Centre = Centre;
  piece.Radius = Radius;
  piece.Material = Material;
  return piece;
}

TPoint3D FacingNormal(TFacing Facing) {
  switch (Facing) {
    case fcPlusX:
      return {1.0, 0.0, 0.0};
    case fcMinusX:
      return {-1.0, 0.0, 0.0};
    case fcPlusY:
      return {0.0, 1.0, 0.0};
    case fcMinusY:
      return {0.0, -1.0, 0.0};
    case fcUp:
      return {0.0, 0.0, 1.0};
    case fcDown:
      break;
  }
  return {0.0, 0.0, -1.0};
}

// Lengths carry no sign, so y and z merely change places, without the minus that ToScenePoint puts
// on a coordinate: (2, 0.5, 1) becomes (2, 1, 0.5).
TPoint3D SceneExtent(const TScenePiece& Box) { return {Box.Extent.X, Box.Extent.Z, Box.Extent.Y}; }

std::array<TPoint3D, 4> RectangleCorners(const TScenePiece& Rectangle) {
  const TPoint3D normal = FacingNormal(Rectangle.Facing);
  // The exact comparison works because FacingNormal returns only literal zeros and ones.
  const bool upright = normal.Z == 0.0;
  // u runs across the width, v along the height, with u x v = normal so that the corners
  // turn counter-clockwise seen from the front; an upright rectangle's v points up.
  const TPoint3D u =
      upright ? cross(TPoint3D{0.0, 0.0, 1.0}, normal) : axisVector(Rectangle.WidthAxis);
  // For fcPlusX, u is +y and v is +z. For a flat rectangle with its width along x, v is +y facing
  // up but -y facing down, which keeps the corner order right from either side. A flat rectangle's
  // WidthAxis must not be z: u would be parallel to the normal and v would be zero.
  const TPoint3D v = cross(normal, u);
  const double w = Rectangle.Width / 2.0;
  const double h = Rectangle.Height / 2.0;
  const TPoint3D& c = Rectangle.Centre;
  return {offset(c, -w, u, -h, v), offset(c, w, u, -h, v), offset(c, w, u, h, v),
          offset(c, -w, u, h, v)};
}

}  // namespace vantu
