#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantu {

// A list of seeds that cannot be read; the message names the list and what is expected.
class ESeedListError : public std::runtime_error {
public:
  explicit ESeedListError(const std::string& message) : std::runtime_error(message) {}
};

// "1-10", "1,3,7" or "1-3,7" into the seeds in the order given; throws ESeedListError, its
// message starting with where (e.g. "--seeds"), for anything else, for a seed the "Rand seed:"
// box does not take, for a range that runs backwards and for more than maximumSeeds seeds.
std::vector<std::uint32_t> ParseSeedList(const std::string& list,
                                         const std::string& where = "--seeds");

inline constexpr std::size_t maximumSeeds = 100000;
// The largest seed the "Rand seed:" box takes.
inline constexpr std::uint32_t largestSeed = std::numeric_limits<std::int32_t>::max();

}  // namespace vantu
