#include <gtest/gtest.h>

#include <sstream>

#include "CommandTestFiles.h"
#include "cli/CheckCommand.h"

namespace vantu {
namespace {

TEST(CheckCommandTest, ReportsObjectsAmbienceAndSegments) {
  const TTestFolder folder("check_report");
  const std::string file = folder.Write("room.txt",
                                        "object Fog: TAmbience\n  Fog = True\n  FogEnd = 9\nend\n"
                                        "object W1: TWall\n  Height = 1.5\nend\n"
                                        "object B1: TIRBeacon\nend\n"
                                        "object W2: TWall\n  Height = 0.2\nend\n");
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCheckCommand({"", file}, out, err), 0) << err.str();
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

TEST(CheckCommandTest, RobotChecksAreNotAvailableYet) {
  const TCheckOptions cases[] = {{"", ""}, {"robot.txt", ""}, {"robot.txt", SampleArenaFile}};
  for (const TCheckOptions& options : cases) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCheckCommand(options, out, err), 1);
    EXPECT_NE(err.str().find("not available yet"), std::string::npos) << err.str();
  }
}

TEST(CheckCommandTest, ArenaFaultGivesExitCodeOne) {
  const TTestFolder folder("check_fault");
  const std::string file = folder.Write("room.txt", "object W1: TWall\n");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCheckCommand({"", file}, out, err), 1);
  EXPECT_EQ(err.str(), file + ", line 1: the file ends inside the block opened on this line\n");
}

}  // namespace
}  // namespace vantu
