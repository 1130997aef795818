#pragma once

#include <string>
#include <vector>

#include "run/Checkpoint.h"

namespace vantu {

struct TRunParameters;

// What a process of an MPI run works with: this program's version, and the run's files with
// their digests, on its host. Every process must load the same files, or the trials it
// evaluates are not the run's.
struct TProcessIdentity {
  std::string Version;
  std::string Host;
  std::vector<TInputFile> Files;  // the arena file, then the robot file and its includes
};

// This process with the files parameters name; throws naming a file it cannot read.
TProcessIdentity IdentityOf(const TRunParameters& parameters);

// What a worker says once it started: why it could not (empty when it could) and who it is.
std::vector<char> WriteReady(const std::string& failure, const TProcessIdentity& identity);
// Throws EMessageError for bytes WriteReady did not make.
std::string ReadReady(const std::vector<char>& bytes, TProcessIdentity& identity);

// Why a worker cannot evaluate the run's trials, naming it by its rank and host and the first
// of its files that differs from the run's; empty when it loaded the same.
std::string IdentityDifference(const TProcessIdentity& run, const TProcessIdentity& worker,
                               int rank);

}  // namespace vantu
