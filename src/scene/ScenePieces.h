#pragma once

#include <array>

#include "scene/SceneCoordinates.h"
#include "scene/SceneMaterial.h"

namespace vantu {

enum TScenePieceKind { pkRectangle, pkBox, pkSphere };

// The way a rectangle looks, in the arena object's own frame (x along, y across, z up).
enum TFacing { fcPlusX, fcMinusX, fcPlusY, fcMinusY, fcUp, fcDown };

enum TAxis { axX, axY, axZ };

// One drawn piece of an arena object. Centre, sizes and axes are given in the object's own
// frame (x along the object, y across it, z up, origin at the object's Position).
struct TScenePiece {
  TScenePieceKind Kind = pkRectangle;
  TPoint3D Centre;
  // Rectangle: Width along WidthAxis, Height along the other axis of its plane (z for a
  // rectangle facing sideways); texture x tiles run across the width, y tiles along the height.
  double Width = 0.0;
  double Height = 0.0;
  TFacing Facing = fcUp;
  TAxis WidthAxis = axX;
  // Box: edge lengths along the object's x, y and z.
  TPoint3D Extent;
  // Sphere.
  double Radius = 0.0;
  TSceneMaterial Material;
  bool Visible = true;
};

// A rectangle standing upright and facing sideways: its width runs horizontally, its height
// along z.
TScenePiece SideRectangle(const TPoint3D& Centre, TFacing Facing, double Width, double Height,
                          const TSceneMaterial& Material);
// A rectangle lying flat, facing up or down, its width along WidthAxis (x or y).
TScenePiece FlatRectangle(const TPoint3D& Centre, TFacing Facing, TAxis WidthAxis, double Width,
                          double Height, const TSceneMaterial& Material);
TScenePiece Box(const TPoint3D& Centre, const TPoint3D& Extent, const TSceneMaterial& Material);
TScenePiece Sphere(const TPoint3D& Centre, double Radius, const TSceneMaterial& Material);

// The unit vector a facing names, in the object's frame.
TPoint3D FacingNormal(TFacing Facing);

// A box's edge lengths along the scene's x, y (up) and z axes.
TPoint3D SceneExtent(const TScenePiece& Box);

// The four corners of a rectangle piece in the object's frame, counter-clockwise seen from
// the side it faces, starting at the corner where its texture starts. Texture coordinates
// in this order: (0, 0), (XTiles, 0), (XTiles, YTiles), (0, YTiles). Upright rectangles keep
// their texture upright.
std::array<TPoint3D, 4> RectangleCorners(const TScenePiece& Rectangle);

}  // namespace vantu
