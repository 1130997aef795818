#include "gui/BrowseStartDirectory.h"

namespace vantu {

std::filesystem::path BrowseStartDirectory(const std::filesystem::path& programDirectory) {
  const std::filesystem::path examples =
      (programDirectory / ".." / "share" / "vantu" / "examples").lexically_normal();
  std::error_code noFolder;
  return std::filesystem::is_directory(examples, noFolder) ? examples : programDirectory;
}

}  // namespace vantu
