#include "study/RunFolderState.h"

#include <algorithm>
#include <vector>

#include "foundations/AtomicFile.h"
#include "run/Checkpoint.h"
#include "run/PostEvaluationSettings.h"
#include "run/RunFolderLock.h"
#include "study/FolderLock.h"

namespace vantu {

namespace {

bool IsRunFolder(const std::filesystem::directory_entry& entry) {
  return entry.is_directory() && entry.path().filename().string().rfind("Run_", 0) == 0;
}

std::vector<std::filesystem::path> RunFolders(const std::filesystem::path& seedFolder) {
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(seedFolder, error)) {
    if (IsRunFolder(entry)) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

bool HasCheckpoint(const std::filesystem::path& runFolder) {
  return std::filesystem::exists(runFolder / "Checkpoint.txt");
}

// End writes the three run files, then the checkpoint; a write cut short leaves its partial file.
bool EndCompleted(const std::filesystem::path& runFolder, const std::string& stamp) {
  for (const char* name : {"RunResultSummary_", "MaxFitness_", "AvgFitness_"}) {
    const std::filesystem::path file = runFolder / (name + stamp + ".txt");
    if (!std::filesystem::exists(file) || std::filesystem::exists(PartialFileName(file))) {
      return false;
    }
  }
  return !std::filesystem::exists(PartialFileName(runFolder / "Checkpoint.txt"));
}

}  // namespace

bool RunFinished(const std::filesystem::path& runFolder, const TCheckpoint& checkpoint) {
  return checkpoint.Plan.empty() && EndCompleted(runFolder, checkpoint.RunTimeStamp);
}

TRunFolderState RunFolderStateOf(const std::filesystem::path& seedFolder) {
  TRunFolderState state;
  const std::vector<std::filesystem::path> folders = RunFolders(seedFolder);
  const auto begun = std::find_if(folders.rbegin(), folders.rend(), HasCheckpoint);
  if (begun == folders.rend()) return state;
  state.RunFolder = *begun;
  state.Progress = TRunProgress::Interrupted;
  try {
    const TCheckpoint checkpoint = LoadCheckpoint(state.RunFolder);
    state.Generations = checkpoint.Generation - 1;
    state.ArenaFile = checkpoint.Parameters.ArenaFileName;
    if (RunFinished(state.RunFolder, checkpoint)) state.Progress = TRunProgress::Done;
    state.PostEvaluated =
        state.Progress == TRunProgress::Done &&
        std::filesystem::exists(state.RunFolder / EvaluationFolderName(state.Generations) /
                                EvaluationSummaryFileName);
  } catch (const std::runtime_error&) {
    // Taking the run up names what is wrong with its checkpoint.
  }
  return state;
}

bool IsRunBusy(const std::filesystem::path& seedFolder, const TRunFolderState& state) {
  if (IsFolderLocked(seedFolder)) return true;
  return !state.RunFolder.empty() && IsRunFolderLocked(state.RunFolder);
}

void RemoveUnbegunRuns(const std::filesystem::path& seedFolder) {
  for (const std::filesystem::path& folder : RunFolders(seedFolder)) {
    if (!HasCheckpoint(folder)) std::filesystem::remove_all(folder);
  }
}

}  // namespace vantu
