#include "scene/WallLooks.h"

#include "arena/ArenaObjects.h"

namespace vantu {

TSceneMaterial WallSideMaterial(bool SeeThrough, bool HasWallPaper, const std::string& WallPaper,
                                double XTiles, double YTiles, const TIntegerVector& RGBColor) {
  TSceneMaterial material =
      HasWallPaper ? TextureOrColor(WallPaper, XTiles, YTiles, RGBColor) : ColorMaterial(RGBColor);
  material.SeeThrough = SeeThrough;
  return material;
}

TArenaSceneObject BuildLook(const TWall& Wall) {
  const double l = Wall.Length;
  const double t = Wall.Thickness;
  const double h = Wall.Height;
  const double xTiles = RoundTiles(l / Wall.TextureTileLength);
  const double yTiles = RoundTiles(h / Wall.TextureTileHeight);
  const TSceneMaterial color = ColorMaterial(Wall.RGBColor);
  TArenaSceneObject look = ArenaObjectGroup(Wall);
  look.Pieces = {
      SideRectangle({l / 2.0, -t / 2.0, h / 2.0}, fcMinusY, l, h,
                    WallSideMaterial(Wall.Transparent, Wall.HasWallPaperBack, Wall.WallPaperBack,
                                     xTiles, yTiles, Wall.RGBColor)),
      SideRectangle({l / 2.0, t / 2.0, h / 2.0}, fcPlusY, l, h,
                    WallSideMaterial(Wall.Transparent, Wall.HasWallPaperFront, Wall.WallPaperFront,
                                     xTiles, yTiles, Wall.RGBColor)),
      SideRectangle({0.0, 0.0, h / 2.0}, fcMinusX, t, h, color),
      SideRectangle({l, 0.0, h / 2.0}, fcPlusX, t, h, color),
      FlatRectangle({l / 2.0, 0.0, h}, fcUp, axX, l, t, color),
  };
  return look;
}

TArenaSceneObject BuildLook(const TCornerWall& CornerWall) {
  const TCornerWall& w = CornerWall;
  const double a = w.LengthPart1;
  const double b = w.LengthPart2;
  const double t = w.Thickness;
  const double half = t / 2.0;
  const double h = w.Height;
  const double yTiles = RoundTiles(h / w.TextureTileHeight);
  const auto back = [&w, yTiles](double width) {
    return WallSideMaterial(w.Transparent, w.HasWallPaperBack, w.WallPaperBack,
                            RoundTiles(width / w.TextureTileLength), yTiles, w.RGBColor);
  };
  const auto front = [&w, yTiles](double width) {
    return WallSideMaterial(w.Transparent, w.HasWallPaperFront, w.WallPaperFront,
                            RoundTiles(width / w.TextureTileLength), yTiles, w.RGBColor);
  };
  const TSceneMaterial color = ColorMaterial(w.RGBColor);
  TArenaSceneObject look = ArenaObjectGroup(w);
  look.Pieces = {
      SideRectangle({a / 2.0, -half, h / 2.0}, fcMinusY, a + t, h, back(a + t)),
      SideRectangle({-half, b / 2.0, h / 2.0}, fcMinusX, b + t, h, back(b + t)),
      SideRectangle({a / 2.0 + half, half, h / 2.0}, fcPlusY, a, h, front(a)),
      SideRectangle({half, b / 2.0 + half, h / 2.0}, fcPlusX, b, h, front(b)),
      SideRectangle({a + half, 0.0, h / 2.0}, fcPlusX, t, h, color),
      SideRectangle({0.0, b + half, h / 2.0}, fcPlusY, t, h, color),
      FlatRectangle({a / 2.0 + half, 0.0, h}, fcUp, axX, a, t, color),
      FlatRectangle({0.0, b / 2.0, h}, fcUp, axY, b + t, t, color),
  };
  return look;
}

TArenaSceneObject BuildLook(const TTeeWall& TeeWall) {
  const TTeeWall& w = TeeWall;
  const double a = w.LengthPart1;
  const double b = w.LengthPart2;
  const double c = w.LengthPart3;
  const double t = w.Thickness;
  const double half = t / 2.0;
  const double h = w.Height;
  const double yTiles = TruncTiles(h / w.TextureTileHeight);
  const auto room = [&w, yTiles](bool hasWallPaper, const std::string& wallPaper, double width) {
    return WallSideMaterial(w.Transparent, hasWallPaper, wallPaper,
                            TruncTiles(width / w.TextureTileLength), yTiles, w.RGBColor);
  };
  const TSceneMaterial color = ColorMaterial(w.RGBColor);
  const double straight = b + c + t;
  TArenaSceneObject look = ArenaObjectGroup(w);
  look.Pieces = {
      SideRectangle({a / 2.0 + half, half, h / 2.0}, fcPlusY, a, h,
                    room(w.HasWallPaperRoom1, w.WallPaperRoom1, a)),
      SideRectangle({a / 2.0 + half, -half, h / 2.0}, fcMinusY, a, h,
                    room(w.HasWallPaperRoom2, w.WallPaperRoom2, a)),
      SideRectangle({half, -(b / 2.0 + half), h / 2.0}, fcPlusX, b, h,
                    room(w.HasWallPaperRoom2, w.WallPaperRoom2, b)),
      SideRectangle({-half, (c - b) / 2.0, h / 2.0}, fcMinusX, straight, h,
                    room(w.HasWallPaperRoom3, w.WallPaperRoom3, straight)),
      SideRectangle({half, c / 2.0 + half, h / 2.0}, fcPlusX, c, h,
                    room(w.HasWallPaperRoom1, w.WallPaperRoom1, c)),
      SideRectangle({0.0, c + half, h / 2.0}, fcPlusY, t, h, color),
      SideRectangle({0.0, -(b + half), h / 2.0}, fcMinusY, t, h, color),
      SideRectangle({a + half, 0.0, h / 2.0}, fcPlusX, t, h, color),
      FlatRectangle({a / 2.0 + half, 0.0, h}, fcUp, axX, a, t, color),
      FlatRectangle({0.0, (c - b) / 2.0, h}, fcUp, axY, straight, t, color),
  };
  return look;
}

}  // namespace vantu
