#include "study/CampaignChanges.h"

#include <algorithm>

#include "study/CampaignParameters.h"

namespace vantu {

namespace {

// The key that changed, or empty.
std::string ChangedKey(const TCampaign& begun, const TCampaign& now) {
  if (begun.Name != now.Name) return "name";
  if (begun.Actions != now.Actions) return "generations (or actions)";
  // A post-evaluation may be asked for later; the evaluations made stand for the settings.
  if (begun.PostEvaluation && begun.PostEvaluation != now.PostEvaluation) return "post_evaluation";
  for (std::uint32_t seed : begun.Seeds) {
    if (std::find(now.Seeds.begin(), now.Seeds.end(), seed) == now.Seeds.end()) {
      return "seeds (seed " + std::to_string(seed) + " is gone)";
    }
  }
  for (const TCondition& old : begun.Conditions) {
    const auto same = std::find_if(now.Conditions.begin(), now.Conditions.end(),
                                   [&](const TCondition& c) { return c.Name == old.Name; });
    if (same == now.Conditions.end()) return "condition " + old.Name + " (it is gone)";
    const auto before = SettingTexts(old.Parameters);
    const auto after = SettingTexts(same->Parameters);
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] != after[i]) return before[i].first + " of condition " + old.Name;
    }
  }
  return {};
}

}  // namespace

void CheckOnlyAdditions(const TCampaign& begun, const TCampaign& now,
                        const std::filesystem::path& copy) {
  const std::string key = ChangedKey(begun, now);
  if (key.empty()) return;
  throw ECampaignError(
      now.File.string() + ": " + key + " changed since the campaign began (" + copy.string() +
      " keeps the file it began with); only seeds, conditions and a post_evaluation "
      "table may be added. "
      "Give another --output for a new campaign");
}

}  // namespace vantu
