/*
 * Builds the looks of floors, slabs and beacons from flat rectangles and spheres. Floors and
 * beacons go through singlePiece and stand in the scene as one piece, while a slab is a group of
 * six faces.
 */
#include "scene/SurfaceLooks.h"

#include <string>

#include "arena/ArenaObjects.h"

namespace vantu {
namespace {

inline constexpr double BeaconRadius = 0.05;

// A top scene object that is its own single piece.
TArenaSceneObject singlePiece(const TArenaObject& object, const TScenePiece& piece) {
  // The group supplies the object's common data; the group flag and the turn are then cleared, so
  // the piece is drawn unturned.
  TArenaSceneObject look = ArenaObjectGroup(object);
  look.IsGroup = false;
  look.TurnAngle = 0.0;
  look.Pieces.push_back(piece);
  return look;
}

}  // namespace

TArenaSceneObject BuildLook(const TFloor& Floor) {
  const TSceneMaterial material =
      TextureOrColor(Floor.Texture, RoundTiles(Floor.Width / Floor.TileWidth),
                     RoundTiles(Floor.Length / Floor.TileLength), Floor.RGBColor);
  return singlePiece(Floor, FlatRectangle({}, fcUp, axX, Floor.Length, Floor.Width, material));
}

TArenaSceneObject BuildLook(const TSlab& Slab) {
  const double l = Slab.Length;
  const double w = Slab.Width;
  const double h = Slab.Height;
  // Tiles are counted per face from that face's own size: a 2 by 0.5 face with tiles of 0.4 by 0.4
  // gets 5 across and round(1.25) = 1 up.
  const auto face = [&Slab](const std::string& texture, double width, double height) {
    return TextureOrColor(texture, RoundTiles(width / Slab.TileLength),
                          RoundTiles(height / Slab.TileWidth), Slab.RGBColor);
  };
  TArenaSceneObject look = ArenaObjectGroup(Slab);
  // The slab reaches from x = 0 to its length, is centred across y and stands on z = 0. The axis
  // letters of the texture members differ from those of the facings: NegYTexture goes on the end
  // facing -x.
  look.Pieces = {
      SideRectangle({0.0, 0.0, h / 2.0}, fcMinusX, w, h, face(Slab.NegYTexture, w, h)),
      SideRectangle({l, 0.0, h / 2.0}, fcPlusX, w, h, face(Slab.PosYTexture, w, h)),
      SideRectangle({l / 2.0, w / 2.0, h / 2.0}, fcPlusY, l, h, face(Slab.PosXTexture, l, h)),
      SideRectangle({l / 2.0, -w / 2.0, h / 2.0}, fcMinusY, l, h, face(Slab.NegXTexture, l, h)),
      FlatRectangle({l / 2.0, 0.0, 0.0}, fcDown, axX, l, w, face(Slab.BottomTexture, l, w)),
      FlatRectangle({l / 2.0, 0.0, h}, fcUp, axX, l, w, face(Slab.TopTexture, l, w)),
  };
  return look;
}

TArenaSceneObject BuildLook(const TIRBeacon& Beacon) {
  return singlePiece(Beacon, Sphere({}, BeaconRadius, ColorMaterial(Beacon.RGBColor)));
}

}  // namespace vantu
