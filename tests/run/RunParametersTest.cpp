#include "run/RunParameters.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDirectory.h"
#include "run/SetupFile.h"

namespace vantu {
namespace {

TEST(RunParametersTest, SummaryKeepsTheTextsAsTypedAndDropsDirectories) {
  TRunParameters parameters;
  parameters.ArenaFileName = "examples/arenas/office.arena";
  parameters.RobotFileName = "/home/u/robots/scout.robot";
  parameters.CrossoverProbability = "0.2";
  const auto lines = SummaryLines(parameters, "2005_Apr30__14_05_09");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "Run_2005_Apr30__14_05_09");
  EXPECT_EQ(lines[1], "Arena file: office.arena");
  EXPECT_EQ(lines[2], "Robot file: scout.robot");
  EXPECT_EQ(lines[6], "Polynomial cofficient range: 3.0");
  EXPECT_EQ(lines[10], "PCross: 0.2");
  EXPECT_EQ(lines[12], "Parametric mutation rate: 0.04");
}

TEST(RunParametersTest, CommandLineOptionsAreNamedAfterTheBoxes) {
  EXPECT_EQ(CommandLineOptionName(ParameterBoxes[0]), "population-size");
  EXPECT_EQ(CommandLineOptionName(ParameterBoxes[4]), "tournament-selection-probability");
  EXPECT_EQ(CommandLineOptionName(ParameterBoxes[9]), "coefficient-range");
}

TEST(SetupFileTest, WritesNamesRelativeToTheProgramDirectoryAndReadsThemBack) {
  TempDirectory directory;
  const auto program = directory.Path() / "bin";
  std::filesystem::create_directories(program);
  WriteSetupFile(program, {(directory.Path() / "arenas" / "a.txt").string(),
                           (program / "r.txt").string()});
  std::ifstream raw(program / "setup.txt", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "../arenas/a.txt\r\nr.txt\r\n");

  const auto names = ReadSetupFile(program);
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->ArenaFileName, "../arenas/a.txt");
  EXPECT_EQ(names->RobotFileName, "r.txt");
}

TEST(SetupFileTest, MissingFileAndSingleLine) {
  TempDirectory directory;
  EXPECT_FALSE(ReadSetupFile(directory.Path()).has_value());
  std::ofstream(directory.Path() / "setup.txt", std::ios::binary) << "arena.txt\r\n";
  const auto names = ReadSetupFile(directory.Path());
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->ArenaFileName, "arena.txt");
  EXPECT_EQ(names->RobotFileName, "");
}

}  // namespace
}  // namespace vantu
