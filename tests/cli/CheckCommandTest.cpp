#include <gtest/gtest.h>

#include <sstream>

#include "CommandTestFiles.h"
#include "cli/CheckCommand.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

// The files to check, without a picture.
TCheckOptions Files(const std::string& robot, const std::string& arena) {
  return {robot, arena, ""};
}

TEST(CheckCommandTest, ReportsObjectsAmbienceAndSegments) {
  const TempDirectory folder;
  const std::string file = folder
                               .Write("room.txt",
                                      "object Fog: TAmbience\n  Fog = True\n  FogEnd = 9\nend\n"
                                      "object W1: TWall\n  Height = 1.5\nend\n"
                                      "object B1: TIRBeacon\nend\n"
                                      "object W2: TWall\n  Height = 0.2\nend\n")
                               .string();
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCheckCommand(Files("", file), out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "Arena: " + file +
                           "\n"
                           "Objects: 3\n"
                           "  TWall: 2\n"
                           "  TIRBeacon: 1\n"
                           "Ambience: Fog, fog on, colour 0, start 0.000, end 9.000\n"
                           "Segments at height 0.050: 8\n"
                           "Segments at height 0.100: 8\n"
                           "Segments at height 0.250: 4\n"
                           "Segments at height 0.500: 4\n"
                           "Segments at height 1.000: 4\n"
                           "Segments at height 2.000: 0\n");
}

TEST(CheckCommandTest, RobotReportShowsTheBehaviorTreeAndTheHardware) {
  const std::string robot = std::string(VANTU_TEST_DATA) + "/brain/Robot.txt";
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCheckCommand(Files(robot, SampleArenaFile), out, err), 0) << err.str();
  const std::string report = out.str();
  EXPECT_EQ(report.rfind("Robot: " + robot + "\nBehaviors:\n", 0), 0u) << report;
  for (const char* line : {"\n    Wander\n", "\n  Sensor Laser: TLaserRangeFinder\n",
                           "\n  Motor RightMotor: TDCMotor\n",
                           "\n  EnergySource Main: TEnergySource\n", "\nArena: "}) {
    EXPECT_NE(report.find(line), std::string::npos) << line;
  }
}

TEST(CheckCommandTest, NothingToCheckOrABadRobotFileGivesExitCodeOne) {
  const TempDirectory folder;
  const std::string robot =
      folder.Write("robot.txt", "object R: TRobot\nobject B: TBrain\nend\n").string();
  for (const TCheckOptions& options : {Files("", ""), Files(robot, "")}) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCheckCommand(options, out, err), 1);
    EXPECT_FALSE(err.str().empty());
  }
}

TEST(CheckCommandTest, ArenaFaultGivesExitCodeOne) {
  const TempDirectory folder;
  const std::string file = folder.Write("room.txt", "object W1: TWall\n").string();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCheckCommand(Files("", file), out, err), 1);
  EXPECT_EQ(err.str(), file + ", line 1: the file ends inside the block opened on this line\n");
}

}  // namespace
}  // namespace vantu
