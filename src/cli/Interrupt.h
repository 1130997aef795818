#pragma once

#include "cli/EvolveCommand.h"

namespace vantu {

// Ctrl-C (SIGINT), SIGTERM and SIGHUP during an evolution: the first asks for the generation
// in progress to be finished, the second to stop at once; either way the files of the
// completed generations are written. A third ends the process as the signal normally would.
// Installing starts afresh with no signal received.
void InstallInterruptHandler();
TStopRequest InterruptRequest();

}  // namespace vantu
