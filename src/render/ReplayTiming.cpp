#include "render/ReplayTiming.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vantu {
namespace {

// Rounds with halves to even (the default rounding mode), kept within 0 and INT_MAX so that
// an extreme time step cannot overflow.
int RoundToCount(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded > 0.0)) return 0;
  return rounded >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(rounded);
}

}  // namespace

int StepMilliseconds(double TimeStep) { return RoundToCount(TimeStep * 1000.0); }

int StepsPerVideoFrame(double TimeStep) {
  return std::max(1, RoundToCount(1.0 / (TimeStep * 25.0)));
}

}  // namespace vantu
