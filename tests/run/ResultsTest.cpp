#include "run/Results.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempDirectory.h"

namespace vantu {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ResultListTest, EveryItemEndsWithASpaceLineAndLinesEndInCrLf) {
  TempDirectory directory;
  TResultItem first;
  first.AddLine("1 2.000000");
  first.AddLine("2 3.500000");
  TResultItem empty;
  TResultList list;
  list.AddItem(first);
  list.AddItem(empty);
  first.AddLine("added after the copy");

  const auto file = directory.Path() / "out.txt";
  list.SaveToFile(file);
  list.SaveToFile(file);  // replaces, never appends
  EXPECT_EQ(ReadAll(file), "1 2.000000\r\n2 3.500000\r\n \r\n \r\n");
}

TEST(ResultListTest, UnwritableFileIsReportedWithItsName) {
  TempDirectory directory;
  const auto file = directory.Path() / "missing" / "out.txt";
  try {
    TResultList().SaveToFile(file);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
  }
}

TEST(RunTimeStampTest, EnglishMonthAndZeroPaddedFields) {
  std::tm time{};
  time.tm_year = 2005 - 1900;
  time.tm_mon = 3;
  time.tm_mday = 30;
  time.tm_hour = 14;
  time.tm_min = 5;
  time.tm_sec = 9;
  EXPECT_EQ(FormatRunTimeStamp(time), "2005_Apr30__14_05_09");
  time.tm_mon = 11;
  time.tm_mday = 1;
  time.tm_hour = 0;
  EXPECT_EQ(FormatRunTimeStamp(time), "2005_Dec01__00_05_09");
}

TEST(EnsureDirectoryTest, CreatesOnceAndReusesAnExistingOne) {
  TempDirectory directory;
  const auto run = directory.Path() / "Run_x";
  EnsureDirectory(run);
  EnsureDirectory(run);
  EXPECT_TRUE(std::filesystem::is_directory(run));
  EXPECT_THROW(EnsureDirectory(directory.Path() / "a" / "b"), std::runtime_error);
}

// A replay adds a line per step; growing by a fixed number of lines copied the list over and
// over, so long replays took time quadratic in their length.
TEST(ResultItemTest, TheListGrowsGeometrically) {
  TResultItem item;
  int growths = 0;
  std::size_t capacity = 0;
  for (int line = 0; line < 100000; ++line) {
    item.AddLine("0.000 1.0000 2.0000 3.0000");
    if (item.Lines().capacity() != capacity) ++growths;
    capacity = item.Lines().capacity();
  }
  EXPECT_LE(growths, 40);
}

TEST(CreateFreshDirectoryTest, TakesTheNameOrTheFirstFreeSuffix) {
  TempDirectory directory;
  const auto run = directory.Path() / "Run_x";
  EXPECT_EQ(CreateFreshDirectory(run), run);
  std::filesystem::create_directory(directory.Path() / "Run_x_2");
  EXPECT_EQ(CreateFreshDirectory(run), directory.Path() / "Run_x_3");
  EXPECT_EQ(CreateFreshDirectory(run), directory.Path() / "Run_x_4");
  EXPECT_THROW(CreateFreshDirectory(directory.Path() / "a" / "b"), std::runtime_error);
}

}  // namespace
}  // namespace vantu
