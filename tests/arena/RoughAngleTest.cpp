// The rough direction must stay within its stated error of atan2 everywhere, or the ray caster
// would let a ray through that the plain loop stops (or the reverse).

#include "arena/RoughAngle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vantu {
namespace {

TEST(RoughAngleTest, StaysWithinItsErrorOfAtan2AllRoundTheCircle) {
  double worst = 0.0;
  constexpr int steps = 100000;
  for (int i = 0; i < steps; ++i) {
    const double direction = -Pi + TwoPi * (i + 0.5) / steps;
    for (const double length : {1e-300, 1e-3, 1.0, 7.5e4, 1e300}) {
      const double x = length * std::cos(direction);
      const double y = length * std::sin(direction);
      worst = std::max(worst, std::fabs(RoughAngle(y, x) - std::atan2(y, x)));
    }
  }
  EXPECT_LE(worst, RoughAngleError);
  // The polynomial's error is spent: a coarser one would not pass.
  EXPECT_GT(worst, RoughAngleError / 4);
}

TEST(RoughAngleTest, GivesAtan2ItselfOnTheAxesAndForInfinitiesAndNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0.0, -0.0, 1.0, -1.0, 1e-310, inf, -inf, nan};
  for (const double y : values) {
    for (const double x : values) {
      if (x != 0 && y != 0 && std::isfinite(x) && std::isfinite(y)) continue;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(RoughAngle(y, x)),
                std::bit_cast<std::uint64_t>(std::atan2(y, x)))
          << "y " << y << ", x " << x;
    }
  }
}

}  // namespace
}  // namespace vantu
