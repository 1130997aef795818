#include "study/CampaignCheck.h"

#include "run/RunInitialization.h"
#include "run/RunParameterChecks.h"

namespace vantu {

void CheckCampaignRuns(const TCampaign& campaign) {
  for (const TCondition& condition : campaign.Conditions) {
    TRunParameters parameters = condition.Parameters;
    parameters.RandSeed = std::to_string(campaign.Seeds.front());
    try {
      LoadRun(parameters);
    } catch (const EParameterError& error) {
      const std::string key = CommandLineOptionName(*error.Box);
      const auto given = condition.KeyLines.find(key);
      const int line =
          given != condition.KeyLines.end() ? given->second : condition.KeyLines.at("name");
      throw ECampaignError(CampaignPlace(campaign, line) + key + ": " + error.what());
    } catch (const std::exception& error) {
      throw ECampaignError(CampaignPlace(campaign, condition.KeyLines.at("name")) + "condition " +
                           condition.Name + ": " + error.what());
    }
  }
}

}  // namespace vantu
