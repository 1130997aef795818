#include "arena/ArenaEditing.h"

#include <algorithm>
#include <cmath>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"

namespace vantu {
namespace {

struct TFootprint {
  double Left = INFINITY, Bottom = INFINITY, Right = -INFINITY, Top = -INFINITY;

  void Add(double x, double y) {
    Left = std::min(Left, x);
    Right = std::max(Right, x);
    Bottom = std::min(Bottom, y);
    Top = std::max(Top, y);
  }
  bool Holds(double x, double y, double tolerance) const {
    return x >= Left - tolerance && x <= Right + tolerance && y >= Bottom - tolerance &&
           y <= Top + tolerance;
  }
};

TFootprint FootprintOf(const TArenaObject& object) {
  TFootprint footprint;
  const double x = object.Position.Elements(1);
  const double y = object.Position.Elements(2);
  if (const auto* floor = dynamic_cast<const TFloor*>(&object)) {
    // A floor lies centred on its position and is never turned.
    footprint.Add(x - floor->Length / 2, y - floor->Width / 2);
    footprint.Add(x + floor->Length / 2, y + floor->Width / 2);
    return footprint;
  }
  footprint.Add(x, y);
  for (int i = 1; i <= object.Shapes.Count(); ++i) {
    const auto* face = dynamic_cast<const TRectangularShape*>(&object.Shapes.GetShape(i));
    for (int k = 1; face != nullptr && k <= std::min(face->NumberOfPoints, 4); ++k) {
      footprint.Add(face->GetPoint(k).Elements(1), face->GetPoint(k).Elements(2));
    }
  }
  return footprint;
}

// The file writes three decimals; a value already rounded so reads back unchanged.
double ToMillimetre(double value) { return std::round(value * 1000.0) / 1000.0; }

bool IsFloor(const TArenaObject& object) { return dynamic_cast<const TFloor*>(&object) != nullptr; }

bool NameIsUsed(const TArena& arena, const std::string& name) {
  for (int i = 1; i <= arena.GetNumberOfObjects(); ++i) {
    if (arena.GetObject(i).Name == name) return true;
  }
  return false;
}

std::string NewName(const TArena& arena, const std::string& typeName) {
  const std::string stem = typeName.substr(1);  // without the class prefix "T"
  int number = 1;
  while (NameIsUsed(arena, stem + std::to_string(number))) ++number;
  return stem + std::to_string(number);
}

}  // namespace

int AddNewObject(TArena& Arena, const std::string& TypeName, double X, double Y) {
  std::unique_ptr<TArenaObject> object = CreateArenaObject(TypeName);
  if (!object) return 0;
  object->Name = NewName(Arena, TypeName);
  PlaceObject(*object, X, Y);
  Arena.AddObject(std::move(object));
  return Arena.GetNumberOfObjects();
}

void PlaceObject(TArenaObject& Object, double X, double Y) {
  Object.Position.Elements(1) = ToMillimetre(X);
  Object.Position.Elements(2) = ToMillimetre(Y);
  Object.GenerateShapes();
}

int ObjectAt(const TArena& Arena, double X, double Y, double Tolerance) {
  for (const bool floors : {false, true}) {
    for (int i = Arena.GetNumberOfObjects(); i >= 1; --i) {
      const TArenaObject& object = Arena.GetObject(i);
      if (IsFloor(object) == floors && FootprintOf(object).Holds(X, Y, Tolerance)) return i;
    }
  }
  return 0;
}

}  // namespace vantu
