#include "arena/ObjectFootprint.h"

#include <algorithm>

#include "arena/ArenaObjects.h"

namespace vantu {

void TFloorRectangle::Add(double X, double Y) {
  Left = std::min(Left, X);
  Right = std::max(Right, X);
  Bottom = std::min(Bottom, Y);
  Top = std::max(Top, Y);
}

bool TFloorRectangle::Holds(double X, double Y, double Tolerance) const {
  return X >= Left - Tolerance && X <= Right + Tolerance && Y >= Bottom - Tolerance &&
         Y <= Top + Tolerance;
}

TFloorRectangle Footprint(const TArenaObject& Object) {
  TFloorRectangle footprint;
  const double x = Object.Position.Elements(1);
  const double y = Object.Position.Elements(2);
  if (const auto* floor = dynamic_cast<const TFloor*>(&Object)) {
    footprint.Add(x - floor->Length / 2, y - floor->Width / 2);
    footprint.Add(x + floor->Length / 2, y + floor->Width / 2);
    return footprint;
  }
  footprint.Add(x, y);
  for (int i = 1; i <= Object.Shapes.Count(); ++i) {
    const auto* face = dynamic_cast<const TRectangularShape*>(&Object.Shapes.GetShape(i));
    for (int k = 1; face != nullptr && k <= std::min(face->NumberOfPoints, 4); ++k) {
      footprint.Add(face->GetPoint(k).Elements(1), face->GetPoint(k).Elements(2));
    }
  }
  return footprint;
}

}  // namespace vantu
