#pragma once

#include <filesystem>
#include <system_error>

namespace vantu {

// Puts the working directory back as it was when the keeper was made, for work that has to
// change it (a file dialog, writing names relative to a file's folder).
class TWorkingDirectoryKeeper {
public:
  TWorkingDirectoryKeeper() : directory_(std::filesystem::current_path(error_)) {}
  ~TWorkingDirectoryKeeper() {
    if (!error_) std::filesystem::current_path(directory_, error_);
  }
  TWorkingDirectoryKeeper(const TWorkingDirectoryKeeper&) = delete;
  TWorkingDirectoryKeeper& operator=(const TWorkingDirectoryKeeper&) = delete;

private:
  std::error_code error_;
  std::filesystem::path directory_;
};

}  // namespace vantu
