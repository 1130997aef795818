#pragma once

#include "study/CampaignFile.h"

namespace vantu {

// Loads every condition's files and reads its parameters as a run's Initialize would, so that
// a campaign is refused before its first run rather than in the middle. Throws ECampaignError
// naming the campaign file, and the line of the option or the condition at fault.
void CheckCampaignRuns(const TCampaign& campaign);

}  // namespace vantu
