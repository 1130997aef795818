#pragma once

#include <filesystem>
#include <memory>

namespace vantu {

// An exclusive claim on a folder between processes (and runs of one process), released when
// the holder ends however it ends: a lock on the folder's ".lock" file, which stays.
class TFolderLock {
public:
  // Makes the folder if needed; nullptr when another holds its lock. Throws std::runtime_error
  // naming the folder when the lock file cannot be made.
  static std::unique_ptr<TFolderLock> TryTake(const std::filesystem::path& folder);
  // The same, waiting for the holder to let go.
  static std::unique_ptr<TFolderLock> Take(const std::filesystem::path& folder);
  // Owns an open lock file whose lock is taken.
  explicit TFolderLock(int descriptor) : descriptor_(descriptor) {}
  ~TFolderLock();
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

private:
  int descriptor_;
};

// True while a holder has the folder's lock.
bool IsFolderLocked(const std::filesystem::path& folder);
// True while a process holds an exclusive flock on the file.
bool IsLockHeld(const std::filesystem::path& lockFile);

}  // namespace vantu
