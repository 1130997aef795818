#include "run/RunParameters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "run/SetupFile.h"
#include "support/FolderContents.h"
#include "support/TempDirectory.h"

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
  WriteSetupFile({program, true},
                 {(directory.Path() / "arenas" / "a.txt").string(), (program / "r.txt").string()});
  std::ifstream raw(program / "setup.txt", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "../arenas/a.txt\r\nr.txt\r\n");

  const auto names = ReadSetupFile(program);
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->ArenaFileName, "../arenas/a.txt");
  EXPECT_EQ(names->RobotFileName, "r.txt");
}

// Sets an environment variable (or, given nothing, unsets it) until it goes out of scope.
class ScopedVariable {
public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

// A program installed where it cannot write keeps its setup in the user's configuration folder,
// with absolute names: the working directory is not changed to the program's folder there.
TEST(SetupFileTest, AProgramFolderThatCannotBeWrittenLeavesTheSetupToTheUsersFolder) {
  TempDirectory directory;
  const std::filesystem::path home = directory.Path() / "home";
  const std::filesystem::path config = directory.Path() / "config";
  const ScopedVariable homeVariable("HOME", home.string());
  const struct {
    std::optional<std::string> ConfigHome;  // XDG_CONFIG_HOME
    std::filesystem::path Expected;
  } cases[] = {
      {config.string(), config / "vantu"},
      {std::nullopt, home / ".config" / "vantu"},
      {"relative/config", home / ".config" / "vantu"},  // not a base directory
  };
  for (const auto& c : cases) {
    const ScopedVariable configHome("XDG_CONFIG_HOME", c.ConfigHome);
    const TSetupLocation location = SetupLocation(directory.Path() / "no-such-folder");
    EXPECT_EQ(location.Directory, c.Expected);
    EXPECT_FALSE(location.InProgramDirectory);
  }
  EXPECT_TRUE(SetupLocation(directory.Path()).InProgramDirectory);

  const TSetupLocation user{config / "vantu", false};
  WriteSetupFile(user, {(directory.Path() / "arenas" / ".." / "arenas" / "a.txt").string(), ""});
  EXPECT_EQ(FileContents(user.Directory / "setup.txt"),
            (directory.Path() / "arenas" / "a.txt").string() + "\r\n\r\n");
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
