#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaObject.h"

namespace vantu {

// The nine arena object types. Each constructor sets the type's defaults and builds no faces:
// whoever sets the members calls GenerateShapes() afterwards.

class TFloor : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

  double Length = 1.0;  // extent in x
  double Width = 1.0;   // extent in y
  double TileLength = 1.0;
  double TileWidth = 1.0;

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

class TSlab : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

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

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

class TWall : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

  double Length = 1.0;
  double Thickness = 0.2;
  bool Transparent = false;
  bool HasWallPaperFront = false;  // side towards +y
  std::string WallPaperFront;
  bool HasWallPaperBack = false;  // side towards -y
  std::string WallPaperBack;
  double TextureTileLength = 1.0;
  double TextureTileHeight = 1.0;

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

// Two wall parts meeting at a right angle: part 1 along +x, part 2 along +y.
class TCornerWall : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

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

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

// A straight wall of parts 2 (towards -y) and 3 (towards +y) with part 1 branching off
// along +x. Room 1 lies between parts 1 and 3, room 2 between parts 1 and 2, room 3 behind
// the straight wall.
class TTeeWall : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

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

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

// A door frame with a wall piece above it and, optionally, a closed door in the opening.
class TDoorWay : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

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

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

class TBookShelf : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

  double Width = 1.2;  // along x
  double Depth = 0.3;  // along y
  std::int32_t NumberOfShelves = 5;
  bool HasSurfaces = true;
  double BarThickness = 0.0;
  bool HasBottomVerticalPlate = true;
  double BottomVerticalPlateIndentation = 0.05;
  double BottomVerticalPlateHeight = 0.08;
  double MaterialThickness = 0.02;

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

class TGridShelf : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

  double Length = 2.0;  // along x
  double Depth = 0.4;   // along y
  double MaterialThickness = 0.03;
  double ShelfThickness = 0.015;
  std::int32_t NumberOfHorizontalCells = 5;
  std::int32_t NumberOfVerticalCells = 4;

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

class TIRBeacon : public TArenaObject {
public:
  const char* TypeName() const override;
  void GenerateShapes() override;
  void BindOwnMembers(TMemberBinder& Binder) override;

  std::int32_t BeaconID = 0;
  bool Active = true;  // not in the file; the beacon detector ignores inactive beacons
  double Range = 10.0;
  double MaximumSignal = 1023.0;
  double MinimumSignal = 0.0;

protected:
  bool ReadOwnKey(const TKeyLine& Line) override;
  void WriteOwnLines(std::vector<std::string>& Lines) const override;
};

// A new object with its type's defaults for a type name of the arena file ("TWall"); none
// for any other name.
std::unique_ptr<TArenaObject> CreateArenaObject(const std::string& TypeName);
// The nine type names, in the order of the creation table.
std::vector<std::string> ArenaObjectTypeNames();

}  // namespace vantu
