#pragma once

namespace vantu {

class TArenaObject;

// A rectangle of the floor plane with sides along x and y; empty (Left > Right) until a point
// is added.
struct TFloorRectangle {
  double Left = 1e300;
  double Bottom = 1e300;
  double Right = -1e300;
  double Top = -1e300;

  void Add(double X, double Y);
  // Whether the point lies within Tolerance of the rectangle.
  bool Holds(double X, double Y, double Tolerance) const;
};

// What an object covers of the floor seen from above: a floor's rectangle (centred on its
// position, never turned), otherwise the bounding rectangle of its position and its faces.
TFloorRectangle Footprint(const TArenaObject& Object);

}  // namespace vantu
