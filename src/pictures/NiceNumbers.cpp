#include "pictures/NiceNumbers.h"

#include <cmath>
#include <initializer_list>

namespace vantu {

double NiceStep(double Target) {
  if (!(Target > 0) || !std::isfinite(Target)) return 1.0;
  const double power = std::pow(10.0, std::floor(std::log10(Target)));
  for (const double factor : {5.0, 2.0}) {
    if (factor * power <= Target) return factor * power;
  }
  return power;
}

}  // namespace vantu
