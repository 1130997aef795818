#pragma once

#include <toml++/toml.h>
#include <filesystem>

#include "run/PostEvaluationSettings.h"
#include "study/CampaignSource.h"

namespace vantu {

// The post_evaluation table of a campaign file: evaluate's settings by its option names
// (trials, start-area, heading, arena, seed), with its defaults. Arena files are taken relative
// to baseFolder and not opened here. Refuses unknown keys and bad values by line and key.
TPostEvaluationSettings ReadPostEvaluation(const TCampaignSource& source, const toml::table& table,
                                           const std::filesystem::path& baseFolder);

}  // namespace vantu
