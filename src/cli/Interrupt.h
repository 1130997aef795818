#pragma once

namespace vantu {

// Ctrl-C during an evolution: the first one asks for a pause, so that the generation in
// progress is finished and the run files are written; a second one stops at once.
void InstallInterruptHandler();
bool InterruptRequested();

}  // namespace vantu
