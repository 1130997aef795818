#pragma once

#include <filesystem>

#include "run/Checkpoint.h"

namespace vantu {

// How far the run of a campaign's seed folder has come, read from the folder alone, whichever
// command made the run. Whether a process is at it now, its lock says (IsFolderLocked).
enum class TRunProgress {
  Left,         // no run with a checkpoint yet
  Interrupted,  // a checkpoint with actions left, or End not completed
  Done,         // every action carried out and the run files written
};

struct TRunFolderState {
  TRunProgress Progress = TRunProgress::Left;
  std::filesystem::path RunFolder;  // Run_<stamp> with the checkpoint; empty when Left
  int Generations = 0;              // evaluated, by the checkpoint
  // A done run whose best robot after its last generation was post-evaluated, whole.
  bool PostEvaluated = false;
};

TRunFolderState RunFolderStateOf(const std::filesystem::path& seedFolder);

// Whether the run in runFolder, whose checkpoint this is, carried out every action and wrote
// its run files whole.
bool RunFinished(const std::filesystem::path& runFolder, const TCheckpoint& checkpoint);

// Whether a process works on the run of the seed folder now: a campaign holding the seed
// folder's lock, or any command holding the lock of the run folder in it.
bool IsRunBusy(const std::filesystem::path& seedFolder, const TRunFolderState& state);

// The run folders in seedFolder that a run began but never gave a checkpoint: nothing of them
// can be taken up.
void RemoveUnbegunRuns(const std::filesystem::path& seedFolder);

}  // namespace vantu
