#include "run/RunFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundations/HostName.h"

namespace vantu {

namespace {

// Whether descriptor is still the file that path names: a holder that lets go removes it, and
// a lock taken on a removed file locks nothing.
bool StillNamed(int descriptor, const std::filesystem::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::string ThisProcess() {
  return "process " + std::to_string(::getpid()) + " on host " + HostName();
}

// Who holds the lock, as the holder wrote it; it writes just after taking the lock.
std::string Holder(int descriptor) {
  std::array<char, 300> text{};
  const ssize_t read = ::pread(descriptor, text.data(), text.size() - 1, 0);
  std::string holder(text.data(), read > 0 ? static_cast<std::size_t>(read) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0')) holder.pop_back();
  return holder.empty() ? "another process" : holder;
}

[[noreturn]] void Refuse(const std::filesystem::path& folder, const std::string& reason) {
  throw std::runtime_error("Cannot lock the run folder " + folder.string() + ": " + reason);
}

}  // namespace

TRunFolderLock::TRunFolderLock(const std::filesystem::path& folder)
    : file_(folder / RunFolderLockFileName) {
  while (descriptor_ < 0) {
    const int descriptor = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) Refuse(folder, std::strerror(errno));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      const std::string holder = Holder(descriptor);
      ::close(descriptor);
      if (error != EWOULDBLOCK) Refuse(folder, std::strerror(error));
      throw std::runtime_error(folder.string() + " is in use by " + holder +
                               "; a run folder takes one program at a time");
    }
    if (StillNamed(descriptor, file_)) {
      descriptor_ = descriptor;
    } else {
      ::close(descriptor);
    }
  }
  const std::string holder = ThisProcess() + '\n';
  if (::ftruncate(descriptor_, 0) != 0 ||
      ::pwrite(descriptor_, holder.data(), holder.size(), 0) < 0) {
    const int error = errno;
    Release();
    Refuse(folder, std::strerror(error));
  }
}

TRunFolderLock::~TRunFolderLock() { Release(); }

TRunFolderLock::TRunFolderLock(TRunFolderLock&& other) noexcept
    : file_(std::move(other.file_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

TRunFolderLock& TRunFolderLock::operator=(TRunFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    file_ = std::move(other.file_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

void TRunFolderLock::Release() {
  if (descriptor_ < 0) return;
  // Removed while still held, so that no other program locks a file about to vanish.
  ::unlink(file_.c_str());
  ::close(descriptor_);
  descriptor_ = -1;
}

}  // namespace vantu
