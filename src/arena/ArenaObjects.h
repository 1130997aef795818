#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "arena/ArenaObject.h"
#include "arena/ArenaObjectMembers.h"

namespace vantu {

// An arena object type names itself (Derived::FileTypeName, as in arena files) and lists its own
// members with their file keys (Derived::Members()); reading and writing them follow from that.
template <class Derived>
class TArenaObjectOf : public TArenaObject {
public:
  const char* TypeName() const final { return Derived::FileTypeName; }
  std::unique_ptr<TArenaObject> Copy() const final {
    auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    copy->GenerateShapes();
    return copy;
  }

protected:
  bool ReadOwnKey(const TKeyLine& Line) final {
    return ReadTableMember(static_cast<Derived&>(*this), Derived::Members(), Line);
  }
  void WriteOwnLines(std::vector<std::string>& Lines) const final {
    WriteTableMembers(static_cast<const Derived&>(*this), Derived::Members(), Lines);
  }
};

// The nine arena object types. Each constructor sets the type's defaults and builds no faces:
// whoever sets the members calls GenerateShapes() afterwards.

class TFloor : public TArenaObjectOf<TFloor> {
public:
  static constexpr const char* FileTypeName = "TFloor";
  static TMemberTable<TFloor> Members();
  void GenerateShapes() override;

  double Length = 1.0;  // extent in x
  double Width = 1.0;   // extent in y
  double TileLength = 1.0;
  double TileWidth = 1.0;
};

class TSlab : public TArenaObjectOf<TSlab> {
public:
  static constexpr const char* FileTypeName = "TSlab";
  static TMemberTable<TSlab> Members();
  void GenerateShapes() override;

  double Length = 1.0;  // extent in x
  double Width = 1.0;   // extent in y
  std::string TopTexture;
  std::string BottomTexture;
  std::string PosXTexture;  // long side at +y
  std::string NegXTexture;  // long side at -y
  std::string PosYTexture;  // end at x = Length
  std::string NegYTexture;  // end at x = 0
  double TileLength = 1.0;
  double TileWidth = 1.0;
};

class TWall : public TArenaObjectOf<TWall> {
public:
  static constexpr const char* FileTypeName = "TWall";
  static TMemberTable<TWall> Members();
  void GenerateShapes() override;

  double Length = 1.0;
  double Thickness = 0.2;
  bool Transparent = false;
  bool HasWallPaperFront = false;  // side towards +y
  std::string WallPaperFront;
  bool HasWallPaperBack = false;  // side towards -y
  std::string WallPaperBack;
  double TextureTileLength = 1.0;
  double TextureTileHeight = 1.0;
};

// Two wall parts meeting at a right angle: part 1 along +x, part 2 along +y.
class TCornerWall : public TArenaObjectOf<TCornerWall> {
public:
  static constexpr const char* FileTypeName = "TCornerWall";
  static TMemberTable<TCornerWall> Members();
  void GenerateShapes() override;

  double LengthPart1 = 2.0;
  double LengthPart2 = 1.0;
  double Thickness = 0.2;
  bool Transparent = false;
  bool HasWallPaperFront = false;  // inner sides
  std::string WallPaperFront;
  bool HasWallPaperBack = false;  // outer sides
  std::string WallPaperBack;
  double TextureTileLength = 1.0;
  double TextureTileHeight = 1.0;
};

// A straight wall of parts 2 (towards -y) and 3 (towards +y) with part 1 branching off
// along +x. Room 1 lies between parts 1 and 3, room 2 between parts 1 and 2, room 3 behind
// the straight wall.
class TTeeWall : public TArenaObjectOf<TTeeWall> {
public:
  static constexpr const char* FileTypeName = "TTeeWall";
  static TMemberTable<TTeeWall> Members();
  void GenerateShapes() override;

  double LengthPart1 = 2.0;
  double LengthPart2 = 1.5;
  double LengthPart3 = 1.0;
  double Thickness = 0.2;
  bool Transparent = false;
  bool HasWallPaperRoom1 = false;
  std::string WallPaperRoom1;
  bool HasWallPaperRoom2 = false;
  std::string WallPaperRoom2;
  bool HasWallPaperRoom3 = false;
  std::string WallPaperRoom3;
  double TextureTileLength = 1.0;
  double TextureTileHeight = 1.0;
};

// A door frame with a wall piece above it and, optionally, a closed door in the opening.
class TDoorWay : public TArenaObjectOf<TDoorWay> {
public:
  static constexpr const char* FileTypeName = "TDoorWay";
  static TMemberTable<TDoorWay> Members();
  void GenerateShapes() override;

  double Width = 0.9;
  double Thickness = 0.1;       // of the wall piece above the frame
  double OpeningHeight = 2.12;  // the wall piece runs from here up to Height
  double OuterEdgeWidth = 0.05;
  double OuterEdgeThickness = 0.01;
  bool HasWallPaperFront = false;
  std::string WallPaperFront;
  bool HasWallPaperBack = false;
  std::string WallPaperBack;
  double TextureTileLength = 1.0;
  double TextureTileHeight = 1.0;
  bool HasDoor = true;
  double DoorThickness = 0.05;
};

class TBookShelf : public TArenaObjectOf<TBookShelf> {
public:
  static constexpr const char* FileTypeName = "TBookShelf";
  static TMemberTable<TBookShelf> Members();
  void GenerateShapes() override;

  double Width = 1.2;  // along x
  double Depth = 0.3;  // along y
  std::int32_t NumberOfShelves = 5;
  bool HasSurfaces = true;
  double BarThickness = 0.0;
  bool HasBottomVerticalPlate = true;
  double BottomVerticalPlateIndentation = 0.05;
  double BottomVerticalPlateHeight = 0.08;
  double MaterialThickness = 0.02;
};

class TGridShelf : public TArenaObjectOf<TGridShelf> {
public:
  static constexpr const char* FileTypeName = "TGridShelf";
  static TMemberTable<TGridShelf> Members();
  void GenerateShapes() override;

  double Length = 2.0;  // along x
  double Depth = 0.4;   // along y
  double MaterialThickness = 0.03;
  double ShelfThickness = 0.015;
  std::int32_t NumberOfHorizontalCells = 5;
  std::int32_t NumberOfVerticalCells = 4;
};

class TIRBeacon : public TArenaObjectOf<TIRBeacon> {
public:
  static constexpr const char* FileTypeName = "TIRBeacon";
  static TMemberTable<TIRBeacon> Members();
  void GenerateShapes() override;

  std::int32_t BeaconID = 0;
  bool Active = true;  // not in the file; the beacon detector ignores inactive beacons
  double Range = 10.0;
  double MaximumSignal = 1023.0;
  double MinimumSignal = 0.0;
};

template <class... Types>
struct TTypeList {};

// Every arena object type, in the order in which the windows offer them.
using TArenaObjectTypes = TTypeList<TFloor, TSlab, TWall, TCornerWall, TTeeWall, TDoorWay,
                                    TBookShelf, TGridShelf, TIRBeacon>;

template <class Visit, class... Types>
void ForEachType(Visit& visit, TTypeList<Types...>) {
  (visit.template operator()<Types>(), ...);
}

// Calls visit.template operator()<Type>() for each arena object type, in the list's order.
template <class Visit>
void ForEachArenaObjectType(Visit&& visit) {
  ForEachType(visit, TArenaObjectTypes{});
}

// Calls visit(typed) with the object as its own type (const when the object is); not at all for
// an object of a type outside the list.
template <class Object, class Visit>
requires std::is_base_of_v<TArenaObject, std::remove_const_t<Object>>
void VisitArenaObject(Object& Target, Visit&& visit) {
  ForEachArenaObjectType([&]<class Type>() {
    using Typed = std::conditional_t<std::is_const_v<Object>, const Type, Type>;
    if (auto* typed = dynamic_cast<Typed*>(&Target)) visit(*typed);
  });
}

// A new object with its type's defaults for a type name of the arena file ("TWall"); none
// for any other name.
std::unique_ptr<TArenaObject> CreateArenaObject(const std::string& TypeName);
// The nine type names, in the list's order.
std::vector<std::string> ArenaObjectTypeNames();

}  // namespace vantu
