#pragma once

#include <filesystem>

namespace vantu {

// The lock file in a run folder while a program writes into it.
inline constexpr const char* RunFolderLockFileName = ".vantu-lock";

// One writer per run folder: an exclusive flock on a lock file in it, held as long as this
// object lives. The kernel lets go when the process ends however it ends, so a killed run
// never leaves the folder locked; a lock file it leaves behind is taken over by the next.
class TRunFolderLock {
public:
  TRunFolderLock() = default;  // holds nothing
  // Throws std::runtime_error naming the folder and the process that holds it when another
  // one does, or naming the folder with the system's reason when it cannot be locked.
  explicit TRunFolderLock(const std::filesystem::path& folder);
  ~TRunFolderLock();
  TRunFolderLock(TRunFolderLock&& other) noexcept;
  TRunFolderLock& operator=(TRunFolderLock&& other) noexcept;

  bool Held() const { return descriptor_ >= 0; }

private:
  void Release();

  std::filesystem::path file_;
  int descriptor_ = -1;
};

}  // namespace vantu
