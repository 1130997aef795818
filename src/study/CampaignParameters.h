#pragma once

#include <toml++/toml.h>
#include <string>
#include <utility>
#include <vector>

#include "study/CampaignFile.h"
#include "study/CampaignSource.h"

namespace vantu {

// The options of evolve a campaign may set for its runs, by their long names: every parameter
// box but the seed (the campaign's seeds set it), and random-streams.
std::vector<std::string> CampaignParameterNames();

// Sets the option key of condition to the node's value: a text as it stands, a number as typed.
// Refuses an unknown option name and a value of another kind, by the node's line.
void SetParameter(const TCampaignSource& source, const toml::node& node, const std::string& key,
                  TCondition& condition);

// Every value that makes a run of the condition what it is, by its key: arena, robot and the
// options of CampaignParameterNames, in that order.
std::vector<std::pair<std::string, std::string>> SettingTexts(const TRunParameters& parameters);

}  // namespace vantu
