/*
 * Ties the keys and type names of arena files to C++ members and classes. The base template walks
 * a type's table both to read a key line and to write the block, so one row serves both
 * directions. Row order fixes the order of the written lines, while reading finds a key wherever
 * its row stands. The functions at the end walk the shared type list to name the types or create
 * one.
 */
#include "arena/ArenaObjects.h"

#include <memory>
#include <string>
#include <vector>

namespace vantu {

// Each table lists the type's own members in the order in which files hold them.

TMemberTable<TFloor> TFloor::Members() {
  using T = TFloor;
  // Static because the returned span only points at the rows: a local array would be gone before
  // the caller walks it. The other tables rely on the same.
  static const TMember<T> table[] = {
      {"Length", &T::Length},
      {"Width", &T::Width},
      {"TileLength", &T::TileLength},
      {"TileWidth", &T::TileWidth},
  };
  return table;
}

TMemberTable<TSlab> TSlab::Members() {
  using T = TSlab;
  static const TMember<T> table[] = {
      {"Length", &T::Length},           {"Width", &T::Width},
      {"TopTexture", &T::TopTexture},   {"BottomTexture", &T::BottomTexture},
      {"PosXTexture", &T::PosXTexture}, {"NegXTexture", &T::NegXTexture},
      {"PosYTexture", &T::PosYTexture}, {"NegYTexture", &T::NegYTexture},
      {"TileLength", &T::TileLength},   {"TileWidth", &T::TileWidth},
  };
  return table;
}

TMemberTable<TWall> TWall::Members() {
  using T = TWall;
  // The C++ type of a member selects how it is read and written. A std::string goes through
  // FileName(), so a row for plain text would be treated as an image file name.
  static const TMember<T> table[] = {
      {"Length", &T::Length},
      {"Thickness", &T::Thickness},
      {"Transparent", &T::Transparent},
      {"HasWallPaperFront", &T::HasWallPaperFront},
      {"WallPaperFront", &T::WallPaperFront},
      {"HasWallPaperBack", &T::HasWallPaperBack},
      {"WallPaperBack", &T::WallPaperBack},
      {"TextureTileLength", &T::TextureTileLength},
      {"TextureTileHeight", &T::TextureTileHeight},
  };
  return table;
}

TMemberTable<TCornerWall> TCornerWall::Members() {
  using T = TCornerWall;
  static const TMember<T> table[] = {
      {"LengthPart1", &T::LengthPart1},
      {"LengthPart2", &T::LengthPart2},
      {"Thickness", &T::Thickness},
      {"Transparent", &T::Transparent},
      {"HasWallPaperFront", &T::HasWallPaperFront},
      {"WallPaperFront", &T::WallPaperFront},
      {"HasWallPaperBack", &T::HasWallPaperBack},
      {"WallPaperBack", &T::WallPaperBack},
      {"TextureTileLength", &T::TextureTileLength},
      {"TextureTileHeight", &T::TextureTileHeight},
  };
  return table;
}

TMemberTable<TTeeWall> TTeeWall::Members() {
  using T = TTeeWall;
  // Parts 2 and 3 are measured from the faces of part 1, not from its centre line. With the
  // defaults the straight wall runs from y = -(1.5 + 0.1) = -1.6 to 1.0 + 0.1 = 1.1.
  static const TMember<T> table[] = {
      {"LengthPart1", &T::LengthPart1},
      {"LengthPart2", &T::LengthPart2},
      {"LengthPart3", &T::LengthPart3},
      {"Thickness", &T::Thickness},
      {"Transparent", &T::Transparent},
      {"HasWallPaperRoom1", &T::HasWallPaperRoom1},
      {"WallPaperRoom1", &T::WallPaperRoom1},
      {"HasWallPaperRoom2", &T::HasWallPaperRoom2},
      {"WallPaperRoom2", &T::WallPaperRoom2},
      {"HasWallPaperRoom3", &T::HasWallPaperRoom3},
      {"WallPaperRoom3", &T::WallPaperRoom3},
      {"TextureTileLength", &T::TextureTileLength},
      {"TextureTileHeight", &T::TextureTileHeight},
  };
  return table;
}

TMemberTable<TDoorWay> TDoorWay::Members() {
  using T = TDoorWay;
  // Width and OpeningHeight include the frame. With the defaults the clear opening runs from x =
  // 0.05 to 0.85 and up to 2.12 - 0.05 = 2.07, and the door fills exactly that.
  static const TMember<T> table[] = {
      {"Width", &T::Width},
      {"Thickness", &T::Thickness},
      {"OpeningHeight", &T::OpeningHeight},
      {"OuterEdgeWidth", &T::OuterEdgeWidth},
      {"OuterEdgeThickness", &T::OuterEdgeThickness},
      {"HasWallPaperFront", &T::HasWallPaperFront},
      {"WallPaperFront", &T::WallPaperFront},
      {"HasWallPaperBack", &T::HasWallPaperBack},
      {"WallPaperBack", &T::WallPaperBack},
      {"TextureTileLength", &T::TextureTileLength},
      {"TextureTileHeight", &T::TextureTileHeight},
      {"HasDoor", &T::HasDoor},
      {"DoorThickness", &T::DoorThickness},
  };
  return table;
}

TMemberTable<TBookShelf> TBookShelf::Members() {
  using T = TBookShelf;
  // Of these rows only Width and Depth shape the collision box; the others leave the faces
  // unchanged.
  static const TMember<T> table[] = {
      {"Width", &T::Width},
      {"Depth", &T::Depth},
      {"NumberOfShelves", &T::NumberOfShelves},
      {"HasSurfaces", &T::HasSurfaces},
      {"BarThickness", &T::BarThickness},
      {"HasBottomVerticalPlate", &T::HasBottomVerticalPlate},
      {"BottomVerticalPlateIndentation", &T::BottomVerticalPlateIndentation},
      {"BottomVerticalPlateHeight", &T::BottomVerticalPlateHeight},
      {"MaterialThickness", &T::MaterialThickness},
  };
  return table;
}

TMemberTable<TGridShelf> TGridShelf::Members() {
  using T = TGridShelf;
  static const TMember<T> table[] = {
      {"Length", &T::Length},
      {"Depth", &T::Depth},
      {"MaterialThickness", &T::MaterialThickness},
      {"ShelfThickness", &T::ShelfThickness},
      {"NumberOfHorizontalCells", &T::NumberOfHorizontalCells},
      {"NumberOfVerticalCells", &T::NumberOfVerticalCells},
  };
  return table;
}

TMemberTable<TIRBeacon> TIRBeacon::Members() {
  using T = TIRBeacon;
  // Active has no row, so Copy() carries it over, but an object written and read back into a new
  // one starts active again.
  static const TMember<T> table[] = {
      {"BeaconID", &T::BeaconID},
      {"Range", &T::Range},
      {"MaximumSignal", &T::MaximumSignal},
      {"MinimumSignal", &T::MinimumSignal},
  };
  return table;
}

std::vector<std::string> ArenaObjectTypeNames() {
  std::vector<std::string> names;
  ForEachArenaObjectType([&names]<class Type>() { names.emplace_back(Type::FileTypeName); });
  return names;
}

std::unique_ptr<TArenaObject> CreateArenaObject(const std::string& TypeName) {
  std::unique_ptr<TArenaObject> created;
  ForEachArenaObjectType([&]<class Type>() {
    // The match is exact and case-sensitive. The walk does not stop at a hit, but the type names
    // differ, so at most one object is made; without a hit the result stays null.
    if (TypeName == Type::FileTypeName) created = std::make_unique<Type>();
  });
  return created;
}

}  // namespace vantu
