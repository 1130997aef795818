#include "scene/DoorWayLook.h"

#include "arena/ArenaObjects.h"
#include "scene/WallLooks.h"

namespace vantu {

TArenaSceneObject BuildLook(const TDoorWay& DoorWay) {
  const TDoorWay& d = DoorWay;
  const double w = d.Width;
  const double t = d.Thickness;
  const double o = d.OpeningHeight;
  const double e = d.OuterEdgeWidth;
  const double frameDepth = t + 2.0 * d.OuterEdgeThickness;
  const double h = d.Height;
  const double above = h - o;  // height of the wall piece above the frame
  const double pieceZ = (h + o) / 2.0;
  const double xTiles = RoundTiles(w / d.TextureTileLength);
  const double yTiles = RoundTiles(above / d.TextureTileHeight);
  const TSceneMaterial color = ColorMaterial(d.RGBColor);

  const double doorWidth = w - 2.0 * e;
  const double doorHeight = o - e;
  const TSceneMaterial door = TextureOrColor(d.Texture, RoundTiles(doorWidth / d.TextureTileLength),
                                             RoundTiles(o / d.TextureTileHeight), d.RGBColor);
  TScenePiece doorFront = SideRectangle({w / 2.0, d.DoorThickness / 2.0, doorHeight / 2.0}, fcPlusY,
                                        doorWidth, doorHeight, door);
  TScenePiece doorBack = SideRectangle({w / 2.0, -d.DoorThickness / 2.0, doorHeight / 2.0},
                                       fcMinusY, doorWidth, doorHeight, door);
  doorFront.Visible = d.HasDoor;
  doorBack.Visible = d.HasDoor;

  TArenaSceneObject look = ArenaObjectGroup(d);
  look.Pieces = {
      SideRectangle({w / 2.0, t / 2.0, pieceZ}, fcPlusY, w, above,
                    WallSideMaterial(false, d.HasWallPaperFront, d.WallPaperFront, xTiles, yTiles,
                                     d.RGBColor)),
      SideRectangle(
          {w / 2.0, -t / 2.0, pieceZ}, fcMinusY, w, above,
          WallSideMaterial(false, d.HasWallPaperBack, d.WallPaperBack, xTiles, yTiles, d.RGBColor)),
      FlatRectangle({w / 2.0, 0.0, h}, fcUp, axX, w, t, color),
      SideRectangle({w, 0.0, pieceZ}, fcPlusX, t, above, color),
      SideRectangle({0.0, 0.0, pieceZ}, fcMinusX, t, above, color),
      Box({w - e / 2.0, 0.0, o / 2.0}, {e, frameDepth, o}, color),
      Box({e / 2.0, 0.0, o / 2.0}, {e, frameDepth, o}, color),
      Box({w / 2.0, 0.0, o - e / 2.0}, {doorWidth, frameDepth, e}, color),
      doorFront,
      doorBack,
  };
  return look;
}

}  // namespace vantu
