#include "run/RunFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/TempDirectory.h"

namespace vantu {
namespace {

std::string RefusalOf(const std::filesystem::path& folder) {
  try {
    TRunFolderLock second(folder);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(RunFolderLockTest, ASecondWriterIsRefusedNamingTheFolderAndTheHolder) {
  const TempDirectory folder;
  {
    const TRunFolderLock first(folder.Path());
    EXPECT_TRUE(IsRunFolderLocked(folder.Path()));
    EXPECT_NE(RefusalOf(folder.Path())
                  .find(folder.Path().string() + " is in use by process " +
                        std::to_string(::getpid()) + " on host "),
              std::string::npos)
        << RefusalOf(folder.Path());
  }
  // Let go: the next one takes it, and nothing is left in the folder afterwards.
  EXPECT_FALSE(IsRunFolderLocked(folder.Path()));
  EXPECT_EQ(RefusalOf(folder.Path()), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_NE(RefusalOf(folder.Path() / "missing").find("Cannot lock the run folder"),
            std::string::npos);
}

}  // namespace
}  // namespace vantu
