#include "study/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vantu {

namespace {

std::filesystem::path LockFile(const std::filesystem::path& folder) { return folder / ".lock"; }

std::unique_ptr<TFolderLock> LockWith(const std::filesystem::path& folder, int operation) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const int descriptor = open(LockFile(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    throw std::runtime_error("Cannot lock " + folder.string() + ": " + std::strerror(errno));
  }
  int result = 0;
  while ((result = flock(descriptor, operation)) != 0 && errno == EINTR) {
  }
  if (result != 0) {
    close(descriptor);
    return nullptr;
  }
  return std::make_unique<TFolderLock>(descriptor);
}

}  // namespace

std::unique_ptr<TFolderLock> TFolderLock::TryTake(const std::filesystem::path& folder) {
  return LockWith(folder, LOCK_EX | LOCK_NB);
}

std::unique_ptr<TFolderLock> TFolderLock::Take(const std::filesystem::path& folder) {
  return LockWith(folder, LOCK_EX);
}

TFolderLock::~TFolderLock() { close(descriptor_); }

bool IsFolderLocked(const std::filesystem::path& folder) { return IsLockHeld(LockFile(folder)); }

bool IsLockHeld(const std::filesystem::path& lockFile) {
  const int descriptor = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool locked = flock(descriptor, LOCK_SH | LOCK_NB) != 0;
  close(descriptor);
  return locked;
}

}  // namespace vantu
