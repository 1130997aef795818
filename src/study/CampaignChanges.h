#pragma once

#include <filesystem>

#include "study/CampaignFile.h"

namespace vantu {

// Refuses a campaign file that changed since the campaign began (begun is the copy its folder
// keeps, read relative to the same folder) in anything but added seeds or conditions: the runs
// made so far would no longer be runs of the file. Throws ECampaignError naming the key.
void CheckOnlyAdditions(const TCampaign& begun, const TCampaign& now,
                        const std::filesystem::path& copy);

}  // namespace vantu
