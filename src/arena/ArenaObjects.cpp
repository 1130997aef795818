#include "arena/ArenaObjects.h"

#include <concepts>
#include <functional>
#include <type_traits>

#include "arena/ArenaObjectMembers.h"

namespace vantu {

namespace {

// Matches an object of the given type, const or not, so that one member walk per type serves
// both reading and writing.
template <class Object, class Type>
concept ObjectOf = std::same_as<std::remove_const_t<Object>, Type>;

// Each walk lists the type's own members in the order in which they are written.

void visitMembers(auto& v, ObjectOf<TFloor> auto& o) {
  v.Real("Length", o.Length);
  v.Real("Width", o.Width);
  v.Real("TileLength", o.TileLength);
  v.Real("TileWidth", o.TileWidth);
}

void visitMembers(auto& v, ObjectOf<TSlab> auto& o) {
  v.Real("Length", o.Length);
  v.Real("Width", o.Width);
  v.FileName("TopTexture", o.TopTexture);
  v.FileName("BottomTexture", o.BottomTexture);
  v.FileName("PosXTexture", o.PosXTexture);
  v.FileName("NegXTexture", o.NegXTexture);
  v.FileName("PosYTexture", o.PosYTexture);
  v.FileName("NegYTexture", o.NegYTexture);
  v.Real("TileLength", o.TileLength);
  v.Real("TileWidth", o.TileWidth);
}

void visitMembers(auto& v, ObjectOf<TWall> auto& o) {
  v.Real("Length", o.Length);
  v.Real("Thickness", o.Thickness);
  v.Boolean("Transparent", o.Transparent);
  v.Boolean("HasWallPaperFront", o.HasWallPaperFront);
  v.FileName("WallPaperFront", o.WallPaperFront);
  v.Boolean("HasWallPaperBack", o.HasWallPaperBack);
  v.FileName("WallPaperBack", o.WallPaperBack);
  v.Real("TextureTileLength", o.TextureTileLength);
  v.Real("TextureTileHeight", o.TextureTileHeight);
}

void visitMembers(auto& v, ObjectOf<TCornerWall> auto& o) {
  v.Real("LengthPart1", o.LengthPart1);
  v.Real("LengthPart2", o.LengthPart2);
  v.Real("Thickness", o.Thickness);
  v.Boolean("Transparent", o.Transparent);
  v.Boolean("HasWallPaperFront", o.HasWallPaperFront);
  v.FileName("WallPaperFront", o.WallPaperFront);
  v.Boolean("HasWallPaperBack", o.HasWallPaperBack);
  v.FileName("WallPaperBack", o.WallPaperBack);
  v.Real("TextureTileLength", o.TextureTileLength);
  v.Real("TextureTileHeight", o.TextureTileHeight);
}

void visitMembers(auto& v, ObjectOf<TTeeWall> auto& o) {
  v.Real("LengthPart1", o.LengthPart1);
  v.Real("LengthPart2", o.LengthPart2);
  v.Real("LengthPart3", o.LengthPart3);
  v.Real("Thickness", o.Thickness);
  v.Boolean("Transparent", o.Transparent);
  v.Boolean("HasWallPaperRoom1", o.HasWallPaperRoom1);
  v.FileName("WallPaperRoom1", o.WallPaperRoom1);
  v.Boolean("HasWallPaperRoom2", o.HasWallPaperRoom2);
  v.FileName("WallPaperRoom2", o.WallPaperRoom2);
  v.Boolean("HasWallPaperRoom3", o.HasWallPaperRoom3);
  v.FileName("WallPaperRoom3", o.WallPaperRoom3);
  v.Real("TextureTileLength", o.TextureTileLength);
  v.Real("TextureTileHeight", o.TextureTileHeight);
}

void visitMembers(auto& v, ObjectOf<TDoorWay> auto& o) {
  v.Real("Width", o.Width);
  v.Real("Thickness", o.Thickness);
  v.Real("OpeningHeight", o.OpeningHeight);
  v.Real("OuterEdgeWidth", o.OuterEdgeWidth);
  v.Real("OuterEdgeThickness", o.OuterEdgeThickness);
  v.Boolean("HasWallPaperFront", o.HasWallPaperFront);
  v.FileName("WallPaperFront", o.WallPaperFront);
  v.Boolean("HasWallPaperBack", o.HasWallPaperBack);
  v.FileName("WallPaperBack", o.WallPaperBack);
  v.Real("TextureTileLength", o.TextureTileLength);
  v.Real("TextureTileHeight", o.TextureTileHeight);
  v.Boolean("HasDoor", o.HasDoor);
  v.Real("DoorThickness", o.DoorThickness);
}

void visitMembers(auto& v, ObjectOf<TBookShelf> auto& o) {
  v.Real("Width", o.Width);
  v.Real("Depth", o.Depth);
  v.Integer("NumberOfShelves", o.NumberOfShelves);
  v.Boolean("HasSurfaces", o.HasSurfaces);
  v.Real("BarThickness", o.BarThickness);
  v.Boolean("HasBottomVerticalPlate", o.HasBottomVerticalPlate);
  v.Real("BottomVerticalPlateIndentation", o.BottomVerticalPlateIndentation);
  v.Real("BottomVerticalPlateHeight", o.BottomVerticalPlateHeight);
  v.Real("MaterialThickness", o.MaterialThickness);
}

void visitMembers(auto& v, ObjectOf<TGridShelf> auto& o) {
  v.Real("Length", o.Length);
  v.Real("Depth", o.Depth);
  v.Real("MaterialThickness", o.MaterialThickness);
  v.Real("ShelfThickness", o.ShelfThickness);
  v.Integer("NumberOfHorizontalCells", o.NumberOfHorizontalCells);
  v.Integer("NumberOfVerticalCells", o.NumberOfVerticalCells);
}

void visitMembers(auto& v, ObjectOf<TIRBeacon> auto& o) {
  v.Integer("BeaconID", o.BeaconID);
  v.Real("Range", o.Range);
  v.Real("MaximumSignal", o.MaximumSignal);
  v.Real("MinimumSignal", o.MinimumSignal);
}

template <class Object>
bool readOwnKey(Object& object, const TKeyLine& line) {
  TMemberReader reader(line);
  visitMembers(reader, object);
  return reader.Matched();
}

template <class Object>
void writeOwnLines(const Object& object, std::vector<std::string>& lines) {
  TMemberWriter writer(lines);
  visitMembers(writer, object);
}

}  // namespace

#define VANTU_DEFINE_ARENA_OBJECT_IO(Type)                                        \
  const char* Type::TypeName() const { return #Type; }                            \
  bool Type::ReadOwnKey(const TKeyLine& Line) { return readOwnKey(*this, Line); } \
  void Type::WriteOwnLines(std::vector<std::string>& Lines) const { writeOwnLines(*this, Lines); }

VANTU_DEFINE_ARENA_OBJECT_IO(TFloor)
VANTU_DEFINE_ARENA_OBJECT_IO(TSlab)
VANTU_DEFINE_ARENA_OBJECT_IO(TWall)
VANTU_DEFINE_ARENA_OBJECT_IO(TCornerWall)
VANTU_DEFINE_ARENA_OBJECT_IO(TTeeWall)
VANTU_DEFINE_ARENA_OBJECT_IO(TDoorWay)
VANTU_DEFINE_ARENA_OBJECT_IO(TBookShelf)
VANTU_DEFINE_ARENA_OBJECT_IO(TGridShelf)
VANTU_DEFINE_ARENA_OBJECT_IO(TIRBeacon)

#undef VANTU_DEFINE_ARENA_OBJECT_IO

namespace {

using Factory = std::function<std::unique_ptr<TArenaObject>()>;
const std::pair<const char*, Factory> creationTable[] = {
    {"TFloor", [] { return std::make_unique<TFloor>(); }},
    {"TWall", [] { return std::make_unique<TWall>(); }},
    {"TSlab", [] { return std::make_unique<TSlab>(); }},
    {"TCornerWall", [] { return std::make_unique<TCornerWall>(); }},
    {"TTeeWall", [] { return std::make_unique<TTeeWall>(); }},
    {"TDoorWay", [] { return std::make_unique<TDoorWay>(); }},
    {"TBookShelf", [] { return std::make_unique<TBookShelf>(); }},
    {"TGridShelf", [] { return std::make_unique<TGridShelf>(); }},
    {"TIRBeacon", [] { return std::make_unique<TIRBeacon>(); }},
};

}  // namespace

std::vector<std::string> ArenaObjectTypeNames() {
  std::vector<std::string> names;
  for (const auto& entry : creationTable) names.emplace_back(entry.first);
  return names;
}

std::unique_ptr<TArenaObject> CreateArenaObject(const std::string& TypeName) {
  for (const auto& [name, create] : creationTable) {
    if (TypeName == name) return create();
  }
  return nullptr;
}

}  // namespace vantu
