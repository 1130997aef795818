#include "arena/ArenaObjects.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "arena/ArenaObjectMembers.h"

namespace vantu {

namespace {

template <class Object>
using TMemberField =
    std::variant<double Object::*, std::int32_t Object::*, bool Object::*, std::string Object::*>;

template <class Object>
struct TMember : TMemberInfo {
  TMemberField<Object> Field;
};

template <class Object>
using TMemberTable = std::span<const TMember<Object>>;

// Each table lists the type's own members in the order in which files hold them; Line places
// them on the editor's tab. A check box without a label sits beside the box of its line.

template <class Object>
TMemberTable<Object> membersOf();

template <>
TMemberTable<TFloor> membersOf() {
  static const TMember<TFloor> table[] = {
      {{"Length", "Length (in X direction)", "edtFloorLength", 1}, &TFloor::Length},
      {{"Width", "Width (in Y direction)", "edtFloorWidth", 2}, &TFloor::Width},
      {{"TileLength", "Texture tile length", "edtFloorTextureTileLength", 3}, &TFloor::TileLength},
      {{"TileWidth", "Texture tile width", "edtFloorTextureTileWidth", 4}, &TFloor::TileWidth},
  };
  return table;
}

template <>
TMemberTable<TSlab> membersOf() {
  static const TMember<TSlab> table[] = {
      {{"Length", "Length (in X direction)", "edtSlabLength", 1}, &TSlab::Length},
      {{"Width", "Width (in Y direction)", "edtSlabWidth", 2}, &TSlab::Width},
      {{"TopTexture", "Top texture", "edtSlabTopTexture", 5}, &TSlab::TopTexture},
      {{"BottomTexture", "Bottom texture", "edtSlabBottomTexture", 6}, &TSlab::BottomTexture},
      {{"PosXTexture", "Pos. X texture", "edtSlabPosXTexture", 7}, &TSlab::PosXTexture},
      {{"NegXTexture", "Neg. X texture", "edtSlabNegXTexture", 8}, &TSlab::NegXTexture},
      {{"PosYTexture", "Pos. Y texture", "edtSlabPosYTexture", 9}, &TSlab::PosYTexture},
      {{"NegYTexture", "Neg. Y texture", "edtSlabNegYTexture", 10}, &TSlab::NegYTexture},
      {{"TileLength", "Texture tile length", "edtSlabTextureTileLength", 3}, &TSlab::TileLength},
      {{"TileWidth", "Texture tile width", "edtSlabTextureTileWidth", 4}, &TSlab::TileWidth},
  };
  return table;
}

template <>
TMemberTable<TWall> membersOf() {
  static const TMember<TWall> table[] = {
      {{"Length", "Length", "edtWallLength", 1}, &TWall::Length},
      {{"Thickness", "Thickness", "edtWallThickness", 2}, &TWall::Thickness},
      {{"Transparent", "Transparent", "chkWallTransparent", 3}, &TWall::Transparent},
      {{"HasWallPaperFront", nullptr, "chkWallHasWallpaperFront", 4}, &TWall::HasWallPaperFront},
      {{"WallPaperFront", "Wallpaper (front)", "edtWallWallpaperFront", 4}, &TWall::WallPaperFront},
      {{"HasWallPaperBack", nullptr, "chkWallHasWallpaperBack", 5}, &TWall::HasWallPaperBack},
      {{"WallPaperBack", "Wallpaper (back)", "edtWallWallpaperBack", 5}, &TWall::WallPaperBack},
      {{"TextureTileLength", "Texture tile length", "edtWallTextureTileLength", 6},
       &TWall::TextureTileLength},
      {{"TextureTileHeight", "Texture tile height", "edtWallTextureTileHeight", 7},
       &TWall::TextureTileHeight},
  };
  return table;
}

template <>
TMemberTable<TCornerWall> membersOf() {
  using T = TCornerWall;
  static const TMember<T> table[] = {
      {{"LengthPart1", "Length (part 1)", "edtCWLengthPart1", 1}, &T::LengthPart1},
      {{"LengthPart2", "Length (part 2)", "edtCWLengthPart2", 2}, &T::LengthPart2},
      {{"Thickness", "Thickness", "edtCWThickness", 3}, &T::Thickness},
      {{"Transparent", "Transparent", "chkCWTransparent", 4}, &T::Transparent},
      {{"HasWallPaperFront", nullptr, "chkCWHasWallpaperFront", 5}, &T::HasWallPaperFront},
      {{"WallPaperFront", "Wallpaper (front)", "edtCWWallpaperFront", 5}, &T::WallPaperFront},
      {{"HasWallPaperBack", nullptr, "chkCWHasWallpaperBack", 6}, &T::HasWallPaperBack},
      {{"WallPaperBack", "Wallpaper (back)", "edtCWWallpaperBack", 6}, &T::WallPaperBack},
      {{"TextureTileLength", "Texture tile length", "edtCWTextureTileLength", 7},
       &T::TextureTileLength},
      {{"TextureTileHeight", "Texture tile height", "edtCWTextureTileHeight", 8},
       &T::TextureTileHeight},
  };
  return table;
}

template <>
TMemberTable<TTeeWall> membersOf() {
  using T = TTeeWall;
  static const TMember<T> table[] = {
      {{"LengthPart1", "Length (part 1)", "edtTWLengthPart1", 1}, &T::LengthPart1},
      {{"LengthPart2", "Length (part 2)", "edtTWLengthPart2", 2}, &T::LengthPart2},
      {{"LengthPart3", "Length (part 3)", "edtTWLengthPart3", 3}, &T::LengthPart3},
      {{"Thickness", "Thickness", "edtTWThickness", 4}, &T::Thickness},
      {{"Transparent", "Transparent", "chkTWTransparent", 5}, &T::Transparent},
      {{"HasWallPaperRoom1", nullptr, "chkTWHasWallpaperRoom1", 6}, &T::HasWallPaperRoom1},
      {{"WallPaperRoom1", "Wallpaper (room 1)", "edtTWWallpaperRoom1", 6}, &T::WallPaperRoom1},
      {{"HasWallPaperRoom2", nullptr, "chkTWHasWallpaperRoom2", 7}, &T::HasWallPaperRoom2},
      {{"WallPaperRoom2", "Wallpaper (room 2)", "edtTWWallpaperRoom2", 7}, &T::WallPaperRoom2},
      {{"HasWallPaperRoom3", nullptr, "chkTWHasWallpaperRoom3", 8}, &T::HasWallPaperRoom3},
      {{"WallPaperRoom3", "Wallpaper (room 3)", "edtTWWallpaperRoom3", 8}, &T::WallPaperRoom3},
      {{"TextureTileLength", "Texture tile length", "edtTWTextureTileLength", 9},
       &T::TextureTileLength},
      {{"TextureTileHeight", "Texture tile height", "edtTWTextureTileHeight", 10},
       &T::TextureTileHeight},
  };
  return table;
}

template <>
TMemberTable<TDoorWay> membersOf() {
  using T = TDoorWay;
  static const TMember<T> table[] = {
      {{"Width", "Width", "edtDWWidth", 1}, &T::Width},
      {{"Thickness", "Thickness", "edtDWThickness", 2}, &T::Thickness},
      {{"OpeningHeight", "Opening height", "edtDWOpeningHeight", 3}, &T::OpeningHeight},
      {{"OuterEdgeWidth", "Outer edge width", "edtDWOuterEdgeWidth", 4}, &T::OuterEdgeWidth},
      {{"OuterEdgeThickness", "Outer edge thickness", "edtDWOuterEdgeThickness", 5},
       &T::OuterEdgeThickness},
      {{"HasWallPaperFront", nullptr, "chkDWHasWallpaperFront", 6}, &T::HasWallPaperFront},
      {{"WallPaperFront", "Wallpaper (front)", "edtDWWallpaperFront", 6}, &T::WallPaperFront},
      {{"HasWallPaperBack", nullptr, "chkDWHasWallpaperBack", 7}, &T::HasWallPaperBack},
      {{"WallPaperBack", "Wallpaper (back)", "edtDWWallpaperBack", 7}, &T::WallPaperBack},
      {{"TextureTileLength", "Texture tile length", "edtDWTextureTileLength", 8},
       &T::TextureTileLength},
      {{"TextureTileHeight", "Texture tile height", "edtDWTextureTileHeight", 9},
       &T::TextureTileHeight},
      {{"HasDoor", "Has door", "chkDWHasDoor", 10}, &T::HasDoor},
      {{"DoorThickness", "Door thickness", "edtDWDoorThickness", 11}, &T::DoorThickness},
  };
  return table;
}

template <>
TMemberTable<TBookShelf> membersOf() {
  using T = TBookShelf;
  static const TMember<T> table[] = {
      {{"Width", "Width", "edtBSWidth", 1}, &T::Width},
      {{"Depth", "Depth", "edtBSDepth", 2}, &T::Depth},
      {{"NumberOfShelves", "Number of shelves", "edtBSNumberOfShelves", 3}, &T::NumberOfShelves},
      {{"HasSurfaces", "Has side/back surfaces", "chkBSHasSurfaces", 4}, &T::HasSurfaces},
      {{"BarThickness", "Bar thickness", "edtBSBarThickness", 5}, &T::BarThickness},
      {{"HasBottomVerticalPlate", "Has bottom plate", "chkBSHasBottomVerticalPlate", 6},
       &T::HasBottomVerticalPlate},
      {{"BottomVerticalPlateIndentation", "Bottom plate indentation",
        "edtBSBottomVerticalPlateIndentation", 7},
       &T::BottomVerticalPlateIndentation},
      {{"BottomVerticalPlateHeight", "Bottom plate height", "edtBSBottomVerticalPlateHeight", 8},
       &T::BottomVerticalPlateHeight},
      {{"MaterialThickness", "Material thickness", "edtBSMaterialThickness", 9},
       &T::MaterialThickness},
  };
  return table;
}

template <>
TMemberTable<TGridShelf> membersOf() {
  using T = TGridShelf;
  static const TMember<T> table[] = {
      {{"Length", "Length", "edtGSLength", 1}, &T::Length},
      {{"Depth", "Depth", "edtGSDepth", 2}, &T::Depth},
      {{"MaterialThickness", "Material thickness", "edtGSMaterialThickness", 3},
       &T::MaterialThickness},
      {{"ShelfThickness", "Shelf thickness", "edtGSShelfThickness", 4}, &T::ShelfThickness},
      {{"NumberOfHorizontalCells", "Number of horizontal cells", "edtGSNumberOfHorizontalCells", 5},
       &T::NumberOfHorizontalCells},
      {{"NumberOfVerticalCells", "Number of vertical cells", "edtGSNumberOfVerticalCells", 6},
       &T::NumberOfVerticalCells},
  };
  return table;
}

template <>
TMemberTable<TIRBeacon> membersOf() {
  using T = TIRBeacon;
  static const TMember<T> table[] = {
      {{"BeaconID", "Beacon ID", "edtIRBeaconID", 1}, &T::BeaconID},
      {{nullptr, "Active", "chkIRBeaconActive", 2}, &T::Active},
      {{"Range", "Range", "edtIRBeaconRange", 3}, &T::Range},
      {{"MaximumSignal", "Maximum signal value", "edtIRBeaconMaximumSignal", 5},
       &T::MaximumSignal},
      {{"MinimumSignal", "Minimum signal value", "edtIRBeaconMinimumSignal", 4},
       &T::MinimumSignal},
  };
  return table;
}

// Calls visit(row, member) for each row of the object's table; a const object gives const members.
template <class Object, class Visit>
void forEachMember(Object& object, Visit&& visit) {
  for (const auto& member : membersOf<std::remove_const_t<Object>>()) {
    std::visit([&](auto field) { visit(static_cast<const TMemberInfo&>(member), object.*field); },
               member.Field);
  }
}

void readValue(TMemberReader& reader, const char* key, double& value) { reader.Real(key, value); }
void readValue(TMemberReader& reader, const char* key, std::int32_t& value) {
  reader.Integer(key, value);
}
void readValue(TMemberReader& reader, const char* key, bool& value) { reader.Boolean(key, value); }
void readValue(TMemberReader& reader, const char* key, std::string& value) {
  reader.FileName(key, value);
}

void writeValue(TMemberWriter& writer, const char* key, double value) { writer.Real(key, value); }
void writeValue(TMemberWriter& writer, const char* key, std::int32_t value) {
  writer.Integer(key, value);
}
void writeValue(TMemberWriter& writer, const char* key, bool value) { writer.Boolean(key, value); }
void writeValue(TMemberWriter& writer, const char* key, const std::string& value) {
  writer.FileName(key, value);
}

template <class Object>
bool readOwnKey(Object& object, const TKeyLine& line) {
  TMemberReader reader(line);
  forEachMember(object, [&reader](const TMemberInfo& member, auto& value) {
    if (member.Key) readValue(reader, member.Key, value);
  });
  return reader.Matched();
}

template <class Object>
void writeOwnLines(const Object& object, std::vector<std::string>& lines) {
  TMemberWriter writer(lines);
  forEachMember(object, [&writer](const TMemberInfo& member, const auto& value) {
    if (member.Key) writeValue(writer, member.Key, value);
  });
}

template <class Object>
void bindOwnMembers(Object& object, TMemberBinder& binder) {
  forEachMember(object, [&binder](const TMemberInfo& member, auto& value) {
    binder.Member(member, value);
  });
}

}  // namespace

#define VANTU_DEFINE_ARENA_OBJECT_IO(Type)                                        \
  const char* Type::TypeName() const { return #Type; }                            \
  bool Type::ReadOwnKey(const TKeyLine& Line) { return readOwnKey(*this, Line); }               \
  void Type::WriteOwnLines(std::vector<std::string>& Lines) const { writeOwnLines(*this, Lines); } \
  void Type::BindOwnMembers(TMemberBinder& Binder) { bindOwnMembers(*this, Binder); }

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
