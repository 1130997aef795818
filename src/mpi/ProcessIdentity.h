#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "run/Checkpoint.h"
#include "run/RunParameters.h"

namespace vantu {

// What a process of an MPI run works with: this program's version, and the run's files with
// their digests, on its host. Every process must load the same files, or the trials it
// evaluates are not the run's.
struct TProcessIdentity {
  std::string Version;
  std::string Host;
  std::vector<TInputFile> Files;
  // What each file is to the work, for messages; known to every process, so never sent.
  std::vector<std::string> Roles{};
};

// This process with the files parameters name: the arena file, then the robot file and its
// includes. Throws naming a file it cannot read.
TProcessIdentity IdentityOf(const TRunParameters& parameters);

// What the processes of an evaluation load: the run's checkpoint and, through it, the run's
// files, and the arenas the robot is judged in (the run's when none are named).
struct TJudgingFiles {
  std::filesystem::path RunFolder;
  TRunParameters Parameters;
  std::vector<std::string> Arenas;
};
// Throws naming the checkpoint when it cannot be read.
TJudgingFiles JudgingFilesOf(const std::filesystem::path& runFolder,
                             const std::vector<std::string>& arenaFiles);
// This process with the checkpoint, the judging arenas and the run's files.
TProcessIdentity IdentityOf(const TJudgingFiles& files);

// What a worker says once it started: why it could not (empty when it could) and who it is.
std::vector<char> WriteReady(const std::string& failure, const TProcessIdentity& identity);
// Throws EMessageError for bytes WriteReady did not make.
std::string ReadReady(const std::vector<char>& bytes, TProcessIdentity& identity);

// Why a worker cannot evaluate the run's trials, naming it by its rank and host and the first
// of its files that differs from the run's; empty when it loaded the same.
std::string IdentityDifference(const TProcessIdentity& run, const TProcessIdentity& worker,
                               int rank);

}  // namespace vantu
