#include "mpi/ProcessIdentity.h"

#include <cstdint>

#include "foundations/HostName.h"
#include "foundations/ProgramVersion.h"
#include "mpi/MessageBytes.h"

namespace vantu {

namespace {

// The arena file comes first, the robot file second, then the files it includes.
std::string FileRole(std::size_t index) {
  if (index == 0) return "arena file";
  if (index == 1) return "robot file";
  return "file included by the robot file";
}

std::string Described(const TInputFile& file) {
  return file.Path + " (SHA-256 " + file.Sha256.substr(0, 12) + "...)";
}

}  // namespace

TProcessIdentity IdentityOf(const TRunParameters& parameters) {
  return {std::string(ProgramVersion()), HostName(), InputFilesOf(parameters)};
}

std::vector<char> WriteReady(const std::string& failure, const TProcessIdentity& identity) {
  TMessageWriter writer;
  writer.PutText(failure);
  writer.PutText(identity.Version);
  writer.PutText(identity.Host);
  writer.Put<std::uint64_t>(identity.Files.size());
  for (const TInputFile& file : identity.Files) {
    writer.PutText(file.Path);
    writer.PutText(file.Sha256);
  }
  return writer.Bytes();
}

std::string ReadReady(const std::vector<char>& bytes, TProcessIdentity& identity) {
  TMessageReader reader(bytes);
  std::string failure = reader.GetText();
  identity.Version = reader.GetText();
  identity.Host = reader.GetText();
  const std::size_t files = reader.GetCount();
  identity.Files.clear();
  for (std::size_t i = 0; i < files; ++i) {
    std::string path = reader.GetText();
    identity.Files.push_back({std::move(path), reader.GetText()});
  }
  if (!reader.AtEnd()) throw EMessageError("A message holds more than it should");
  return failure;
}

std::string IdentityDifference(const TProcessIdentity& run, const TProcessIdentity& worker,
                               int rank) {
  const std::string who = "MPI process " + std::to_string(rank) + " on host " + worker.Host;
  if (worker.Version != run.Version) {
    return who + " runs version " + worker.Version + " of this program, the first process " +
           run.Version + "; every process must run the same program";
  }
  const std::string same = "; every process must load the same files";
  for (std::size_t i = 0; i < run.Files.size() && i < worker.Files.size(); ++i) {
    if (worker.Files[i].Sha256 != run.Files[i].Sha256) {
      return who + " loaded another " + FileRole(i) + ": " + Described(worker.Files[i]) +
             " where the first process loaded " + Described(run.Files[i]) + same;
    }
  }
  if (worker.Files.size() != run.Files.size()) {
    return who + " loaded " + std::to_string(worker.Files.size()) +
           " arena and robot files where the first process loaded " +
           std::to_string(run.Files.size()) + same;
  }
  return {};
}

}  // namespace vantu
