#include "run/ReplayRecord.h"

#include <gtest/gtest.h>

#include "run/ResultFileReader.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

// Cruise and Refuel at the top; Refuel holds Charge and Seek.
const std::vector<TReplayBehavior> tree{
    {"Cruise", 0, true}, {"Refuel", 0, false}, {"Charge", 1, true}, {"Seek", 1, true}};

TEST(ActiveLeafTest, DescendsByTheHighestUtilityAmongSiblings) {
  struct TCase {
    std::vector<double> Utilities;
    int Leaf;
  };
  const TCase cases[] = {
      {{0.9, 0.8, 5.0, 0.0}, 0},  // a high child does not lift its lower parent
      {{0.5, 0.8, 0.1, 0.3}, 3},  // the parent wins, then its better child
      {{0.5, 0.5, 0.1, 0.3}, 0},  // the first of equals
      {{0.1, 0.8, 0.3, 0.3}, 2},
  };
  for (const TCase& c : cases) EXPECT_EQ(ActiveLeaf(tree, c.Utilities), c.Leaf);
}

constexpr const char* robotData =
    "1.0 x1 + 0.5  Cruise\r\n0.3 x1  Refuel\r\n -1.2 x1  Charge\r\n 0.4  Seek\r\n"
    "Generation: 4\r\nFitness: 1.5\r\nDistance traveled:      0.120\r\n"
    "Termination event: collision\r\n \r\n";
constexpr const char* coordinates =
    "Position and angle\r\n0.000 1.0000 2.0000 0.0000\r\n0.010 1.0100 2.0000 0.1000\r\n \r\n";
constexpr const char* utilities =
    "Utility functions:\r\n0.000 0.9000   0.8000   5.0000   0.0000\r\n"
    "0.010 0.5000   0.8000   0.1000   0.3000\r\n \r\n";
constexpr const char* battery = "Battery level\r\n0.000 1.000\r\n0.010 0.990\r\n \r\n";

class ReplayFolderTest : public ::testing::Test {
protected:
  void Write(const std::string& name, const std::string& text) const {
    folder.Write("Robot_Gen_3/" + name, text);
  }
  void WriteAll() const {
    Write("Robot_Data_Gen3.txt", robotData);
    Write("RobotCoordinates_Gen3.txt", coordinates);
    Write("UtilityValues_Gen3.txt", utilities);
    Write("RobotBatteryLevel_Gen3.txt", battery);
  }
  std::filesystem::path Folder() const { return folder.Path() / "Robot_Gen_3"; }

  TempDirectory folder;
};

TEST_F(ReplayFolderTest, ReadsTheTreePosesAndTheBehaviorInControlAtEachStep) {
  WriteAll();
  const TReplayRecord record = ReadReplayFolder(Folder());
  ASSERT_EQ(record.Behaviors.size(), 4u);
  EXPECT_EQ(record.Behaviors[1].Name, "Refuel");
  EXPECT_FALSE(record.Behaviors[1].IsLeaf);
  EXPECT_EQ(record.Behaviors[2].Indent, 1);
  EXPECT_TRUE(record.Behaviors[3].IsLeaf);
  ASSERT_EQ(record.Poses.size(), 2u);
  EXPECT_DOUBLE_EQ(record.Poses[1].X, 1.01);
  EXPECT_DOUBLE_EQ(record.Poses[1].Heading, 0.1);
  EXPECT_EQ(record.ActiveBehaviors, (std::vector<int>{0, 3}));
  EXPECT_EQ(record.Utilities, (std::vector<double>{0.9, 0.8, 5.0, 0.0, 0.5, 0.8, 0.1, 0.3}));
  EXPECT_EQ(record.BatteryLevels, (std::vector<double>{1.0, 0.99}));
  EXPECT_EQ(record.Generation, "4");
  EXPECT_EQ(record.Termination, "collision");
}

TEST_F(ReplayFolderTest, AFolderWithoutItsBatteryFileHasNoBatteryLevels) {
  WriteAll();
  std::filesystem::remove(Folder() / "RobotBatteryLevel_Gen3.txt");
  const TReplayRecord record = ReadReplayFolder(Folder());
  EXPECT_EQ(record.Poses.size(), 2u);
  EXPECT_TRUE(record.BatteryLevels.empty());
}

TEST_F(ReplayFolderTest, FilesNotAsAnInspectionWritesThemAreNamedInTheError) {
  struct TCase {
    std::string File;
    std::string Text;  // empty: the file is left out
    std::string Message;
  };
  const TCase cases[] = {
      {"RobotCoordinates_Gen3.txt", "", "no RobotCoordinates_Gen"},
      {"RobotCoordinates_Gen3.txt", "Position and angle\n0.000 1.0 x 0.0\n", "line 2"},
      {"RobotCoordinates_Gen3.txt", "Position and angle\n0.000 1.0 2.0\n", "4 numbers expected"},
      {"RobotCoordinates_Gen3.txt", "0.000 1.0 2.0 0.0\n", "\"Position and angle\" expected"},
      {"UtilityValues_Gen3.txt", "Utility functions:\n0.000 1.0 2.0 3.0 4.0\n", "not one line"},
      {"UtilityValues_Gen3.txt", "Utility functions:\n0.000 1.0\n", "5 numbers expected"},
      {"Robot_Data_Gen3.txt", "1.0  Cruise\n", "\"Generation: \" expected"},
      {"RobotBatteryLevel_Gen3.txt", "Battery level\n0.000 1.0\n", "not one line"},
      {"RobotBatteryLevel_Gen3.txt", "Battery level\n0.000\n0.010\n", "2 numbers expected"},
  };
  for (const TCase& c : cases) {
    std::filesystem::remove_all(Folder());
    WriteAll();
    std::filesystem::remove(Folder() / c.File);
    if (!c.Text.empty()) Write(c.File, c.Text);
    try {
      ReadReplayFolder(Folder());
      ADD_FAILURE() << c.Message;
    } catch (const EResultFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
      if (!c.Text.empty()) {
        EXPECT_NE(std::string(error.what()).find(c.File), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace vantu
