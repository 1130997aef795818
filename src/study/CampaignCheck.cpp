#include "study/CampaignCheck.h"

#include <set>

#include "arena/Arena.h"
#include "run/RunInitialization.h"
#include "run/RunParameterChecks.h"
#include "simulation/StartPoses.h"

namespace vantu {

namespace {

void CheckPostEvaluationArenas(const TCampaign& campaign) {
  const TPostEvaluationSettings& settings = *campaign.PostEvaluation;
  std::set<std::string> files(settings.ArenaFiles.begin(), settings.ArenaFiles.end());
  if (files.empty()) {
    for (const TCondition& condition : campaign.Conditions) {
      files.insert(condition.Parameters.ArenaFileName);
    }
  }
  for (const std::string& file : files) {
    try {
      const std::unique_ptr<TArena> arena = TArena::LoadFromFile(file);
      if (settings.StartArea.empty()) FloorArea(*arena);
    } catch (const std::exception& error) {
      throw ECampaignError(CampaignPlace(campaign, campaign.PostEvaluationLine) +
                           "post_evaluation: " + file + ": " + error.what() +
                           (settings.StartArea.empty() ? "; give start-area" : ""));
    }
  }
}

}  // namespace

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
  if (campaign.PostEvaluation) CheckPostEvaluationArenas(campaign);
}

}  // namespace vantu
