#include <gtest/gtest.h>

#include <QImage>
#include <sstream>

#include "cli/BrainCommand.h"
#include "cli/EvolveCommand.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

TEST(BrainPictureTest, DrawsTheBestBrainOfAGenerationTheRunHasEvaluatedOnly) {
  TempDirectory directory;
  TEvolveOptions evolve;
  evolve.Parameters.ArenaFileName = std::string(VANTU_EXAMPLES) + "/arenas/TwoRooms.txt";
  evolve.Parameters.RobotFileName = std::string(VANTU_EXAMPLES) + "/robots/Explorer.txt";
  evolve.Parameters.PopulationSize = "3";
  evolve.Parameters.MaximumSimulationTime = "2.0";
  evolve.Actions = "run:2,inspect";
  evolve.OutputDirectory = directory.Path().string();
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunEvolveCommand(evolve, out, err), 0) << err.str();
  const std::string run = out.str().substr(0, out.str().size() - 1);

  const std::string picture = (directory.Path() / "brain.png").string();
  for (const std::optional<int> generation : {std::optional<int>(), std::optional<int>(1)}) {
    std::ostringstream brainOut;
    std::ostringstream brainErr;
    ASSERT_EQ(RunBrainCommand({run, generation, picture}, brainOut, brainErr), 0) << brainErr.str();
    const QImage image(QString::fromStdString(picture));
    EXPECT_GT(image.height(), 200);
  }

  std::filesystem::remove(picture);
  std::ostringstream beyondOut;
  std::ostringstream beyondErr;
  EXPECT_EQ(RunBrainCommand({run, 3, picture}, beyondOut, beyondErr), 1);
  EXPECT_NE(beyondErr.str().find("No best robot after generation 3"), std::string::npos)
      << beyondErr.str();
  EXPECT_FALSE(std::filesystem::exists(picture));
}

}  // namespace
}  // namespace vantu
