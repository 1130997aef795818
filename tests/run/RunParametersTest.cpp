#include "run/RunParameters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "support/TempDirectory.h"
#include "run/ParameterText.h"
#include "run/SetupFile.h"

namespace vantu {
namespace {

TEST(ParameterTextTest, AcceptedNumbers) {
  EXPECT_EQ(ParseIntegerText("511541"), 511541);
  EXPECT_EQ(ParseIntegerText(" -7 "), -7);
  EXPECT_EQ(ParseIntegerText("+3"), 3);
  EXPECT_EQ(ParseRealText("0.20"), 0.2);
  EXPECT_EQ(ParseRealText("1e-2"), 0.01);
  EXPECT_EQ(ParseRealText(".5"), 0.5);
  EXPECT_EQ(ParseRealText("3"), 3.0);
}

TEST(ParameterTextTest, RejectedTextsNameTheText) {
  struct Case {
    const char* text;
    bool integer;
  };
  const Case cases[] = {{"", true},       {"5x", true},    {"1.5", true},
                        {"3000000000", true}, {"0,2", false}, {"abc", false},
                        {"inf", false},   {"1e", false},   {"", false}};
  for (const Case& c : cases) {
    const std::string expected = std::string("'") + c.text + "' is not a valid " +
                                 (c.integer ? "integer value" : "floating point value");
    try {
      if (c.integer) ParseIntegerText(c.text);
      else ParseRealText(c.text);
      ADD_FAILURE() << "accepted '" << c.text << "'";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
}

TEST(ParameterTextTest, DecimalPointIgnoresTheProcessLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
  EXPECT_EQ(ParseRealText("0.725"), 0.725);
  std::setlocale(LC_ALL, previous.c_str());
}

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
