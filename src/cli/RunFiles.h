#pragma once

#include <filesystem>
#include <string>

#include "run/RunParameters.h"

namespace vantu {

// The arena and robot files a command draws with: the ones given, and for each not given the
// one the run was made from, as its checkpoint in runFolder names it.
TRunParameters FilesOfRun(const std::filesystem::path& runFolder, const std::string& arenaFile,
                          const std::string& robotFile);

// The run folder a replay folder belongs to: its parent (RUN/Robot_Gen_N) or, for a replay
// made again from the checkpoint (RUN/Replays/Robot_Gen_N), the parent's parent.
std::filesystem::path RunFolderOfReplay(const std::filesystem::path& replayFolder);

}  // namespace vantu
