#include <gtest/gtest.h>

#include <QImage>
#include <sstream>

#include "cli/CheckCommand.h"
#include "cli/PictureCommands.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

const std::string forager = std::string(VANTU_EXAMPLES) + "/robots/Forager.txt";

// Pixels whose colour leans to Red, Green or Blue: the IR beams, the beacon cone, the rays.
struct TTints {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
};

TTints tintsOf(const std::filesystem::path& file) {
  const QImage image(QString::fromStdString(file.string()));
  TTints tints;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c(image.pixel(x, y));
      tints.Red += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
      tints.Green += c.green() > c.red() + 20 && c.green() > c.blue() + 20;
      tints.Blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 30;
    }
  }
  return tints;
}

TEST(RobotPictureTest, DrawsTheBeamsRaysAndConeOfTheExampleRobot) {
  const TempDirectory folder;
  std::ostringstream out;
  std::ostringstream err;
  const TRobotPictureOptions options{forager, (folder.Path() / "robot.png").string()};
  ASSERT_EQ(RunRobotPictureCommand(options, out, err), 0) << err.str();
  const TTints tints = tintsOf(options.PictureFile);
  EXPECT_GT(tints.Red, 200) << "IR beams";
  EXPECT_GT(tints.Green, 2000) << "beacon cone";
  EXPECT_GT(tints.Blue, 1000) << "laser rays";
}

TEST(RobotPictureTest, CheckDrawsTheRobotOnlyWhenGivenOne) {
  const TempDirectory folder;
  std::ostringstream out;
  std::ostringstream err;
  const std::string picture = (folder.Path() / "robot.svg").string();
  EXPECT_EQ(RunCheckCommand({forager, "", picture}, out, err), 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(picture));
  std::filesystem::remove(picture);
  EXPECT_EQ(
      RunCheckCommand({"", std::string(VANTU_EXAMPLES) + "/arenas/Hall.txt", picture}, out, err),
      1);
  EXPECT_NE(err.str().find("--picture: give --robot FILE"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(picture));
}

}  // namespace
}  // namespace vantu
