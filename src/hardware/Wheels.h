#pragma once

namespace vantu {

// A driven wheel's dimensions; the width only matters for drawing.
class TWheel {
public:
  double Radius = 0.5;
  double Width = 0.05;

  void SetRadius(double r) { Radius = r; }
};

}  // namespace vantu
