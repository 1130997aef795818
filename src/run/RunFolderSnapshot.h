#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace vantu {

// What a run folder held when a run was taken up from it, so that discarding what was done
// since gives the folder back as it was: the checkpoint and the version record as they were,
// and no replay or evaluation folder made since. Other files (pictures a user saved there) stay.
class TRunFolderSnapshot {
public:
  explicit TRunFolderSnapshot(const std::filesystem::path& folder);

  // Throws std::filesystem::filesystem_error when the folder cannot be written.
  void Restore() const;

private:
  std::filesystem::path folder_;
  std::string checkpoint_;
  std::optional<std::string> versionRecord_;
  std::set<std::string> entries_;
};

}  // namespace vantu
