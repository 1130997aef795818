#pragma once

#include <toml++/toml.h>
#include <vector>

#include "study/CampaignFile.h"
#include "study/CampaignSource.h"

namespace vantu {

// Every condition with every combination of the grid's values (a list per option name), the
// first option changing slowest. A combination's name joins "option=value" with commas, after
// the condition's own name if it has one. Refuses keys that are no option and empty lists.
std::vector<TCondition> CrossWithGrid(const TCampaignSource& source,
                                      const std::vector<TCondition>& conditions,
                                      const toml::table& grid);

}  // namespace vantu
