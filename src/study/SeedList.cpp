#include "study/SeedList.h"

#include <charconv>
#include <string_view>

namespace vantu {

namespace {

[[noreturn]] void Refuse(const std::string& list, const std::string& where) {
  throw ESeedListError(where + " " + list + ": seeds from 0 to " + std::to_string(largestSeed) +
                       " expected, as in 1-10 or 1,3,7, ranges upwards, at most " +
                       std::to_string(maximumSeeds) + " seeds");
}

std::uint32_t ParseSeed(std::string_view text, const std::string& list, const std::string& where) {
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      seed > largestSeed) {
    Refuse(list, where);
  }
  return seed;
}

}  // namespace

std::vector<std::uint32_t> ParseSeedList(const std::string& list, const std::string& where) {
  std::vector<std::uint32_t> seeds;
  std::string_view rest = list;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    const std::size_t dash = item.find('-');
    const std::uint32_t first = ParseSeed(item.substr(0, dash), list, where);
    const std::uint32_t last =
        dash == std::string_view::npos ? first : ParseSeed(item.substr(dash + 1), list, where);
    if (last < first || last - first >= maximumSeeds - seeds.size()) Refuse(list, where);
    for (std::uint64_t seed = first; seed <= last; ++seed) {
      seeds.push_back(static_cast<std::uint32_t>(seed));
    }
    if (comma == std::string_view::npos) return seeds;
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace vantu
