#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vantu {

// A folder of its own for one test's files, removed afterwards.
class TTestFolder {
public:
  explicit TTestFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              ("vantu_cli_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TTestFolder() { std::filesystem::remove_all(path_); }
  TTestFolder(const TTestFolder&) = delete;
  TTestFolder& operator=(const TTestFolder&) = delete;

  std::string Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file) << content;
    return file.string();
  }

private:
  std::filesystem::path path_;
};

inline const std::string SampleArenaFile = std::string(VANTU_TEST_DATA) + "/arena/every_type.txt";

}  // namespace vantu
