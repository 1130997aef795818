#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "support/FolderContents.h"

// Every file of a run folder by its path inside it, with the run's time stamp taken out of
// names and contents, and without the checkpoint's digest, which covers the stamp.
inline std::map<std::string, std::string> RunFiles(const std::filesystem::path& folder) {
  const std::string stamp = folder.filename().string().substr(4);
  const auto unstamped = [&](const std::string& text) {
    return std::regex_replace(text, std::regex(stamp), "STAMP");
  };
  std::map<std::string, std::string> files;
  for (const auto& [name, content] : FolderContents(folder)) {
    files[unstamped(name)] =
        std::regex_replace(unstamped(content), std::regex("\nDigest [0-9a-f]{64}\n$"), "\n");
  }
  return files;
}
