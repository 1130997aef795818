#pragma once

#include <ostream>
#include <string>

namespace vantu {

// vantu-cli campaign status DIR: per condition the runs done, running, interrupted and left,
// read from the run folders and the campaign file's copy in DIR, however the runs were made;
// then the runs in progress or interrupted, with their generation. Returns the exit code.
int RunCampaignStatusCommand(const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace vantu
