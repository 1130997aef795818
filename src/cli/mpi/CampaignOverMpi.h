#pragma once

#include <ostream>

#include "cli/CampaignRunCommand.h"

namespace vantu {

// vantu-cli campaign run started by an MPI launcher: the first process keeps the campaign's
// state and hands whole runs to the others, which make them, each with the jobs' threads, in
// the campaign's folder (the same path on every machine). Returns the process's exit code.
int RunCampaignOverMpi(TCampaignRunOptions options, std::ostream& out, std::ostream& err);

}  // namespace vantu
