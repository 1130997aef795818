#pragma once

#include <cstdint>

namespace vantu {

// The single process-wide random source. Its whole state is GlobalSeed, which is written
// only at Initialize; the sequence is part of what makes a run reproducible.
extern std::uint32_t GlobalSeed;

// Advances GlobalSeed by one linear congruential step and returns it scaled to [0, 1).
double GlobalRandom();

}  // namespace vantu
