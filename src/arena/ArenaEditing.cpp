#include "arena/ArenaEditing.h"

#include <cmath>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "arena/ObjectFootprint.h"

namespace vantu {
namespace {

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
      if (IsFloor(object) == floors && Footprint(object).Holds(X, Y, Tolerance)) return i;
    }
  }
  return 0;
}

}  // namespace vantu
