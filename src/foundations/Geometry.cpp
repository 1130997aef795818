#include "foundations/Geometry.h"

#include <cmath>

namespace vantu {

int Sign(double x) { return x >= 0.0 ? 1 : -1; }

void RotateFrame(double x, double y, double angle, double& x2, double& y2) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  x2 = x * c + y * s;
  y2 = -x * s + y * c;
}

}  // namespace vantu
