#include "foundations/AtomicFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/FolderContents.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

TEST(AtomicFileTest, TheOldFileStaysWholeUntilTheNewOneIsComplete) {
  TempDirectory directory;
  const std::filesystem::path file = directory.Write("Results.txt", "old");
  std::string seenMidway;
  bool partialExisted = false;
  SetPartialWriteHook([&](const std::filesystem::path& written) {
    EXPECT_EQ(written, file);
    seenMidway = FileContents(file);
    partialExisted = std::filesystem::exists(PartialFileName(file));
  });
  WriteFileAtomically(file, "new content");
  SetPartialWriteHook(nullptr);
  EXPECT_EQ(seenMidway, "old");
  EXPECT_TRUE(partialExisted);
  EXPECT_EQ(FileContents(file), "new content");
  EXPECT_FALSE(std::filesystem::exists(PartialFileName(file)));
}

TEST(AtomicFileTest, AFailedWriteNamesTheFileAndLeavesNothingBehind) {
  TempDirectory directory;
  const std::filesystem::path file = directory.Path() / "missing" / "Results.txt";
  try {
    WriteFileAtomically(file, "text");
    ADD_FAILURE() << "a file in a missing folder was written";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("Cannot write file " + file.string() + ": "),
              std::string::npos)
        << error.what();
  }
}

TEST(AtomicFileTest, LeftoversOfCutWritesAreRemovedAndNothingElse) {
  TempDirectory directory;
  const auto kept = directory.Write("Run/Results.txt", "kept");
  const auto cut = directory.Write("Run/Robot_Gen_1/.Data.txt.partial", "cu");
  RemovePartialFiles(directory.Path() / "Run");
  EXPECT_TRUE(std::filesystem::exists(kept));
  EXPECT_FALSE(std::filesystem::exists(cut));
}

}  // namespace
}  // namespace vantu
