#include "study/CampaignRuns.h"

#include <charconv>
#include <string_view>

namespace vantu {

namespace {

int PositiveNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return number;
}

}  // namespace

TRunParameters TCampaignRun::Parameters() const {
  TRunParameters parameters = Condition->Parameters;
  parameters.RandSeed = std::to_string(Seed);
  return parameters;
}

std::string TCampaignRun::Label() const {
  return Condition->Name + "/seed-" + std::to_string(Seed);
}

bool TCampaignRun::Complete(const TRunFolderState& state) const {
  return state.Progress == TRunProgress::Done && (!PostEvaluation || state.PostEvaluated);
}

std::vector<TCampaignRun> CampaignRuns(const TCampaign& campaign,
                                       const std::filesystem::path& output) {
  std::vector<TCampaignRun> runs;
  for (std::uint32_t seed : campaign.Seeds) {
    for (const TCondition& condition : campaign.Conditions) {
      runs.push_back({&condition, seed, output / condition.Name / ("seed-" + std::to_string(seed)),
                      campaign.PostEvaluation ? &*campaign.PostEvaluation : nullptr});
    }
  }
  return runs;
}

TShard ParseShard(const std::string& text) {
  const std::size_t slash = text.find('/');
  const TShard shard{PositiveNumber(std::string_view(text).substr(0, slash)),
                     slash == std::string::npos ? 0 : PositiveNumber(text.substr(slash + 1))};
  if (shard.Index < 1 || shard.Count < shard.Index) {
    throw ECampaignError("--shard " + text + ": I/N expected, the share I of N from 1 to N");
  }
  return shard;
}

std::vector<TCampaignRun> ShareOf(const std::vector<TCampaignRun>& runs, TShard shard) {
  std::vector<TCampaignRun> share;
  for (std::size_t i = static_cast<std::size_t>(shard.Index - 1); i < runs.size();
       i += static_cast<std::size_t>(shard.Count)) {
    share.push_back(runs[i]);
  }
  return share;
}

}  // namespace vantu
