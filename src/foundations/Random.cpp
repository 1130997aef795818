#include "foundations/Random.h"

namespace vantu {

std::uint32_t GlobalSeed = 0;

double GlobalRandom() {
  constexpr std::uint32_t multiplier = 134775813u;  // 0x08088405
  constexpr double scale = 2.3283064365386963e-10;  // 2^-32
  GlobalSeed = GlobalSeed * multiplier + 1u;        // unsigned wrap-around is the modulo 2^32
  return static_cast<double>(GlobalSeed) * scale;
}

}  // namespace vantu
