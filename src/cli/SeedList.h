#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantu {

// "1-10", "1,3,7" or "1-3,7" into the seeds in the order given; throws ECommandError with a
// clear message for anything else, for a seed the "Rand seed:" box does not take, for a range
// that runs backwards and for more than maximumSeeds seeds.
std::vector<std::uint32_t> ParseSeedList(const std::string& list);

inline constexpr std::size_t maximumSeeds = 100000;

}  // namespace vantu
