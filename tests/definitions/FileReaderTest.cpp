#include "definitions/FileReader.h"

#include "definitions/BoundedLines.h"

#include "support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vantu {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path dataFolder = fs::path(VANTU_TEST_DATA) / "definitions";

std::string DataFile(const std::string& name) { return (dataFolder / name).string(); }

// "Name=v1,v2" per property, in list order.
std::vector<std::string> PropertiesOf(const TObjectDefinition& definition) {
  std::vector<std::string> result;
  for (int i = 1; i <= definition.PropertyCount(); ++i) {
    const TObjectProperty& property = *definition.PropertyByIndex(i);
    std::string text = property.Name + "=";
    for (int k = 1; k <= property.ValueCount(); ++k)
      text += (k > 1 ? "," : "") + property.Value(k)->Text;
    result.push_back(text);
  }
  return result;
}

std::vector<std::string> SubNamesOf(const TObjectDefinition& definition) {
  std::vector<std::string> result;
  for (int i = 1; i <= definition.SubDefinitionCount(); ++i) {
    result.push_back(definition.SubDefinition(i)->Name + ":" +
                     definition.SubDefinition(i)->TypeName);
  }
  return result;
}

TEST(FileReaderTest, IncludesCountAtTheirLineAndResolveAgainstTheirOwnFolder) {
  const fs::path before = fs::current_path();
  const TFileReader reader(DataFile("Robot.txt"));
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(reader.FileName, "Robot.txt");
  ASSERT_EQ(reader.DefinitionCount(), 1);
  const TObjectDefinition& robot = *reader.Definition(1);
  EXPECT_EQ(robot.Name, "Robot1");
  EXPECT_EQ(robot.TypeName, "TRobot");
  EXPECT_EQ(robot.PropertyCount(), 0);
  EXPECT_THAT(SubNamesOf(robot),
              ::testing::ElementsAre("Body:TDifferentiallySteeredBody", "Brain:TBrain"));

  // Mass above the include wins, Radius below it loses; the included block brought its own
  // DefinitionFile, so the body's is dropped.
  const TObjectDefinition& body = *robot.SubDefinition(1);
  EXPECT_THAT(PropertiesOf(body),
              ::testing::ElementsAre("Mass=0.5", "Radius=0.25", "Height=0.1",
                                     "DefinitionFile=more/Battery.txt", "Position=1.0,2.0,3.0"));
  // The nested include was merged into the included block before its Laser block was read.
  EXPECT_THAT(SubNamesOf(body),
              ::testing::ElementsAre("Battery:TEnergySource", "Laser:TLaserRangeFinder"));
  EXPECT_EQ(body.SubDefinition(1)->GetReal("MaxEnergy"), 100.0);
  EXPECT_EQ(robot.SubDefinition(2)->GetInteger("Level"), 1);
}

TEST(FileReaderTest, RelativeNamesStartFromTheCurrentFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(dataFolder / "parts");
  try {
    const TFileReader reader("../Robot.txt");
    EXPECT_EQ(reader.Definition(1)->SubDefinition(1)->GetReal("Radius"), 0.25);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  fs::current_path(before);
}

TEST(FileReaderTest, TopLevelBlocksInFileOrderWithKeywordsInAnyCase) {
  const TFileReader reader(DataFile("TwoBlocks.txt"));
  ASSERT_EQ(reader.DefinitionCount(), 2);
  EXPECT_EQ(reader.Definition(3), nullptr);
  EXPECT_EQ(reader.Definition(0), nullptr);
  const TObjectDefinition& first = *reader.Definition(1);
  EXPECT_EQ(first.Name, "First");
  EXPECT_THAT(SubNamesOf(first), ::testing::ElementsAre("Inner:TInner"));
  EXPECT_EQ(first.SubDefinition(1)->GetInteger("A"), 1);
  EXPECT_EQ(reader.Definition(2)->GetString("B"), "two");
}

// Property lines are found by the equals sign in the raw line, values run on over lines
// without one, and the first occurrence of a key wins.
TEST(FileReaderTest, PropertyBoundariesFollowTheEqualsSignsOfTheLines) {
  const TFileReader reader(DataFile("Layout.txt"));
  ASSERT_EQ(reader.DefinitionCount(), 1);
  const TObjectDefinition& layout = *reader.Definition(1);
  EXPECT_THAT(PropertiesOf(layout),
              ::testing::ElementsAre(
                  "Repeated=1", "Empty=", "StateVariableType=", "svtExternal=", "Pixel=1,5,seven",
                  "After=True", "object=", "Commented=", "TNested=", "Mixed=a=b,2", "3=4"));
  EXPECT_EQ(layout.SubDefinitionCount(), 0);
  EXPECT_TRUE(layout.HasProperty("Empty"));
}

TEST(FileReaderTest, BrokenFilesAreRejectedNamingTheFile) {
  struct Case {
    const char* file;
    std::string message;
  };
  const std::string errors = (dataFolder / "errors").string() + "/";
  const Case cases[] = {
      {"errors/NoEnd.txt", "Object Outer on line 1 has no end in file " + errors + "NoEnd.txt"},
      {"errors/IncludesEmpty.txt", "No object block in file " + errors + "Empty.txt"},
      {"errors/NoFileName.txt",
       "DefinitionFile without a file name on line 2 in file " + errors + "NoFileName.txt"},
      {"errors/SelfInclude.txt", "Definition file " + errors + "SelfInclude.txt includes itself"},
      {"errors/CycleA.txt", "Definition file " + errors + "CycleA.txt includes itself"},
      {"errors/MissingInclude.txt", "Cannot open file " + errors + "NotThere.txt"},
      {"errors/NotThere.txt", "Cannot open file " + errors + "NotThere.txt"},
      {"errors", "Cannot open file " + errors.substr(0, errors.size() - 1)},
      {"/dev/zero", "Cannot open file /dev/zero"},
      {"errors/BadNumber.txt", "'1.2.3' is not a valid floating point value"},
      {"errors/IncludesBadString.txt", "Invalid string constant on line 2"},
  };
  const fs::path before = fs::current_path();
  for (const Case& c : cases) {
    try {
      TFileReader reader(DataFile(c.file));
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
    EXPECT_EQ(fs::current_path(), before);
  }
}

// Generated files that would exhaust the stack of a recursive reader.
class GeneratedFileTest : public ::testing::Test {
protected:
  std::string Write(const std::string& name, const std::string& text) {
    return folder_.Write(name, text).string();
  }

  static std::string Nested(int depth, const std::string& innermost) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "object N" + std::to_string(i) + ": T\n";
    text += innermost;
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
  }

  TempDirectory folder_;
};

TEST_F(GeneratedFileTest, NestingIsLimitedAlsoAcrossIncludes) {
  EXPECT_EQ(TFileReader(Write("Deep.txt", Nested(1000, ""))).DefinitionCount(), 1);
  EXPECT_THROW(TFileReader(Write("TooDeep.txt", Nested(1001, ""))), EFileError);

  Write("Inner.txt", Nested(502, ""));  // its block is merged into the 500th level
  const std::string outer = Write("Outer.txt", Nested(500, "DefinitionFile = 'Inner.txt'\n"));
  try {
    TFileReader reader(outer);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Objects nested too deeply in file"));
  }
}

// Reading used to look up every key among all earlier ones, which made a file like this hang.
TEST_F(GeneratedFileTest, ABlockOfManyKeysKeepsTheFirstOfEachName) {
  constexpr int keys = 50000;
  std::string text = "object Many: T\n";
  for (int i = 0; i < keys; ++i) text += "K" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  text += "k0 = -1\nend\n";
  const TFileReader reader(Write("Many.txt", text));
  const TObjectDefinition& many = *reader.Definition(1);
  EXPECT_EQ(many.PropertyCount(), keys);
  EXPECT_EQ(many.GetInteger("K0"), 0);
  EXPECT_EQ(many.GetInteger("k49999"), keys - 1);
}

// An endless line used to be held whole before anything looked at it.
TEST_F(GeneratedFileTest, ALineBeyondTheLimitIsRefusedWithItsNumberBeforeItIsRead) {
  const std::string file = Write(
      "TooLong.txt", "object A: T\n  Note = " + std::string(MaximumLineLength, 'x') + "\nend\n");
  try {
    TFileReader reader(file);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Line too long on line 2 in file " + file);
  }
}

TEST_F(GeneratedFileTest, AFileIncludedTwiceWithoutCycleIsRead) {
  Write("Shared.txt", "object S: T\n  Width = 3\n  object Part: TPart\n  end\nend\n");
  Write("Left.txt", "object L: T\n  DefinitionFile = 'Shared.txt'\n  Left = 1\nend\n");
  const TFileReader reader(Write(
      "Top.txt",
      "object Top: T\n  DefinitionFile = 'Left.txt'\n  DefinitionFile = 'Shared.txt'\nend\n"));
  const TObjectDefinition& top = *reader.Definition(1);
  EXPECT_THAT(PropertiesOf(top),
              ::testing::ElementsAre("Width=3", "DefinitionFile=Shared.txt", "Left=1"));
  EXPECT_THAT(SubNamesOf(top), ::testing::ElementsAre("Part:TPart", "Part:TPart"));
}

TEST_F(GeneratedFileTest, IncludesThatMultiplyAreLimited) {
  for (int level = 1; level <= 12; ++level) {
    const std::string next = "Level" + std::to_string(level - 1) + ".txt";
    Write(
        "Level" + std::to_string(level) + ".txt",
        "object L: T\n  DefinitionFile = '" + next + "'\n  DefinitionFile = '" + next + "'\nend\n");
  }
  Write("Level0.txt", "object L: T\nend\n");
  EXPECT_EQ(TFileReader((folder_.Path() / "Level8.txt").string()).DefinitionCount(),
            1);  // 510 includes
  try {
    TFileReader reader((folder_.Path() / "Level12.txt").string());
    ADD_FAILURE() << "no error";
  } catch (const EFileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Too many included files in file"));
  }
}

}  // namespace
}  // namespace vantu
