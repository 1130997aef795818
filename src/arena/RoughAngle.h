#pragma once

#include <algorithm>
#include <cmath>

#include "foundations/Geometry.h"

namespace vantu {

// RoughAngle(y, x) never lies farther than this from std::atan2(y, x). The polynomial's own
// error is below 4.3e-7 over [0, 1]; the rounding of the few operations around it adds a few
// ulps of pi.
inline constexpr double RoughAngleError = 5e-7;

// The direction of (x, y) as atan2 gives it, to within RoughAngleError, for a fraction of the
// cost of atan2. Where x or y is zero or not finite, atan2's own value is returned: there the
// signs of zeros and infinities decide the result, and they are rare.
inline double RoughAngle(double y, double x) {
  if (x == 0 || y == 0 || !std::isfinite(x) || !std::isfinite(y)) return std::atan2(y, x);
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  const double t = std::min(ax, ay) / std::max(ax, ay);
  const double s = t * t;
  // atan(t) / t as a polynomial in t^2, fitted over [0, 1] on Chebyshev nodes; its terms
  // paired so that their products need not wait for each other.
  const double s2 = s * s;
  const double p =
      (0.9999992255890978 + s * -0.333256780397244) +
      s2 * ((0.19872040268218474 + s * -0.13447864058102987) +
            s2 * ((0.08312645300638827 + s * -0.03636043085746011) + s2 * 0.007648353926803392));
  // The octant by table rather than by branches, which directions all round would mislead:
  // steep and left of the y axis, in the four combinations.
  static constexpr double offsets[] = {0.0, HalfPi, Pi, HalfPi};
  static constexpr double factors[] = {1.0, -1.0, -1.0, 1.0};
  const int octant = static_cast<int>(ay > ax) + 2 * static_cast<int>(x < 0);
  return std::copysign(offsets[octant] + factors[octant] * (t * p), y);
}

}  // namespace vantu
