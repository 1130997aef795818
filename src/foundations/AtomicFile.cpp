#include "foundations/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantu {

namespace {

std::function<void(const std::filesystem::path&)>& PartialWriteHook() {
  static std::function<void(const std::filesystem::path&)> hook;
  return hook;
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) {
  throw std::runtime_error("Cannot write file " + file.string() + ": " + reason);
}

void WriteAll(int descriptor, std::string_view content, const std::filesystem::path& file) {
  std::size_t written = 0;
  bool hookCalled = false;
  while (written < content.size()) {
    if (!hookCalled && written >= content.size() / 2 && PartialWriteHook()) {
      hookCalled = true;
      PartialWriteHook()(file);
    }
    // Halves at most, so that a test's hook sees a partly written file.
    const std::size_t piece = std::max<std::size_t>(1, (content.size() - written + 1) / 2);
    const ssize_t result = ::write(descriptor, content.data() + written, piece);
    if (result < 0 && errno == EINTR) continue;
    if (result <= 0) Fail(file, std::strerror(result < 0 ? errno : ENOSPC));
    written += static_cast<std::size_t>(result);
  }
}

}  // namespace

std::filesystem::path PartialFileName(const std::filesystem::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".partial");
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path partial = PartialFileName(file);
  const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) Fail(file, std::strerror(errno));
  try {
    WriteAll(descriptor, content, file);
    if (::fsync(descriptor) != 0) Fail(file, std::strerror(errno));
  } catch (...) {
    ::close(descriptor);
    ::unlink(partial.c_str());
    throw;
  }
  if (::close(descriptor) != 0) {
    const int error = errno;
    ::unlink(partial.c_str());
    Fail(file, std::strerror(error));
  }
  if (::rename(partial.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(partial.c_str());
    Fail(file, std::strerror(error));
  }
  // The rename itself reaches the disk with its folder.
  const int folder = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

void RemovePartialFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> partial;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const std::string suffix = ".partial";
    if (name.size() > suffix.size() + 1 && name.front() == '.' &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      partial.push_back(entry->path());
    }
  }
  for (const std::filesystem::path& file : partial) std::filesystem::remove(file, error);
}

void SetPartialWriteHook(std::function<void(const std::filesystem::path&)> hook) {
  PartialWriteHook() = std::move(hook);
}

}  // namespace vantu
