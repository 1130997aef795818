#include <gtest/gtest.h>

#include <sstream>

#include "CommandTestFiles.h"
#include "cli/ArenaCommand.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

TEST(ArenaCommandTest, PrintsTheSameTextAgainForAFileItWrote) {
  std::ostringstream first;
  std::ostringstream err;
  ASSERT_EQ(RunArenaCommand(SampleArenaFile, first, err), 0) << err.str();
  EXPECT_EQ(first.str().rfind("object Fog1: TAmbience\n  Fog = True\n  FogColor = 0 255 255\n"
                              "  FogStart = 2.500\n  FogEnd = 12.750\nend\nobject Floor1: TFloor\n",
                              0),
            0u);

  const TempDirectory folder;
  std::ostringstream second;
  ASSERT_EQ(RunArenaCommand(folder.Write("written.txt", first.str()).string(), second, err), 0);
  EXPECT_EQ(second.str(), first.str());
  EXPECT_EQ(err.str(), "");
}

TEST(ArenaCommandTest, FaultsGoToTheErrorStreamWithExitCodeOne) {
  const TempDirectory folder;
  const std::string broken =
      folder.Write("broken.txt", "object W: TWall\n  Length = x\nend\n").string();
  const std::string missing = folder.Write("unused.txt", "").string() + ".missing";
  for (const std::string& file : {broken, missing}) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunArenaCommand(file, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(file), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace vantu
