#include "cli/PictureCommands.h"

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <sstream>

#include "pictures/Legend.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

std::string firstBytes(const std::filesystem::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  return bytes.substr(0, static_cast<std::size_t>(in.gcount()));
}

class PlotCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder.Write("RunA/MaxFitness_1.txt", "1 10.000000\r\n2 20.000000\r\n \r\n");
    folder.Write("RunA/AvgFitness_1.txt", "1 2.000000\r\n2 4.000000\r\n \r\n");
    folder.Write("RunB/MaxFitness_2.txt", "1 14.000000\r\n2 30.000000\r\n \r\n");
    folder.Write("RunB/AvgFitness_2.txt", "1 3.000000\r\n2 5.000000\r\n \r\n");
  }

  int Plot(const std::string& picture, const std::string& csv = "") {
    TPlotOptions options{{(folder.Path() / "RunA").string(), (folder.Path() / "RunB").string()},
                         (folder.Path() / picture).string(),
                         csv.empty() ? "" : (folder.Path() / csv).string()};
    return RunPlotCommand(options, out, err);
  }

  TempDirectory folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(PlotCommandTest, WritesEachFormatByItsExtension) {
  struct TCase {
    std::string File;
    std::string Magic;
  };
  for (const TCase& c :
       {TCase{"plot.png", "\x89PNG"}, TCase{"plot.SVG", "<?xml"}, TCase{"plot.pdf", "%PDF"}}) {
    ASSERT_EQ(Plot(c.File), 0) << err.str();
    EXPECT_EQ(firstBytes(folder.Path() / c.File, c.Magic.size()), c.Magic) << c.File;
  }
  const QImage png(QString::fromStdString((folder.Path() / "plot.png").string()));
  EXPECT_GT(png.width(), 600);
}

TEST_F(PlotCommandTest, TheCsvHoldsTheMeanAndRangeOfTheRuns) {
  ASSERT_EQ(Plot("plot.png", "plot.csv"), 0) << err.str();
  std::ifstream csv(folder.Path() / "plot.csv");
  std::string header, first;
  std::getline(csv, header);
  std::getline(csv, first);
  EXPECT_EQ(first, "1,2,12.000000,10.000000,14.000000,2.500000,2.000000,3.000000");
}

TEST_F(PlotCommandTest, RefusesAnUnknownExtensionAndAMissingRunWithExitCodeOne) {
  EXPECT_EQ(Plot("plot.gif", "plot.csv"), 1);
  EXPECT_NE(err.str().find(".png, .svg or .pdf"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "plot.gif"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "plot.csv"));

  std::filesystem::remove_all(folder.Path() / "RunB");
  err.str("");
  EXPECT_EQ(Plot("plot.png"), 1);
  EXPECT_NE(err.str().find("RunB"), std::string::npos) << err.str();
}

// Far more generations than pixel columns: each column still shows the lowest and highest
// value of the generations it holds.
TEST(LongPlotCommandTest, ALongNoisyRunShowsItsWholeRangeInEveryColumn) {
  const TempDirectory folder;
  std::string best;
  std::string average;
  for (int g = 1; g <= 50000; ++g) {
    best += std::to_string(g) + (g % 2 == 0 ? " 10.000000\r\n" : " 0.000000\r\n");
    average += std::to_string(g) + " 1.000000\r\n";
  }
  folder.Write("Run/MaxFitness_1.txt", best + " \r\n");
  folder.Write("Run/AvgFitness_1.txt", average + " \r\n");
  const TPlotOptions options{
      {(folder.Path() / "Run").string()}, (folder.Path() / "plot.png").string(), ""};
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunPlotCommand(options, out, err), 0) << err.str();
  const QImage plot(QString::fromStdString(options.PictureFile));
  for (const int x : {200, 450, 700}) {
    int top = plot.height();
    int bottom = 0;
    for (int y = 0; y < plot.height(); ++y) {
      if (QColor(plot.pixel(x, y)) != SeriesColor(0)) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    EXPECT_GT(bottom - top, 300) << "column " << x;
  }
}

// A robot that drives along y = 2 from x = 1 to 3, wandering first, then turning.
constexpr const char* arenaText = R"(object Ground: TFloor
  Position = 2.0 2.0 0.0
  RGBColor = 255 255 255
  Length = 4.0
  Width = 4.0
end
)";

// Step 150 may be put elsewhere: its line is the 152nd, after the header.
std::string replayCoordinates(const std::string& step150 = "") {
  std::string text = "Position and angle\r\n";
  for (int step = 0; step <= 200; ++step) {
    const std::string position =
        step == 150 && !step150.empty() ? step150 : std::to_string(1.0 + step * 0.01) + " 2.0";
    text += std::to_string(step * 0.01) + " " + position + " 0.0\r\n";
  }
  return text + " \r\n";
}

std::string replayUtilities() {
  std::string text = "Utility functions:\r\n";
  for (int step = 0; step <= 200; ++step) {
    text += std::to_string(step * 0.01) + (step < 100 ? " 1.0   0.0\r\n" : " 0.0   1.0\r\n");
  }
  return text + " \r\n";
}

TEST(MapCommandTest, ColoursThePathByTheBehaviorInControl) {
  const TempDirectory folder;
  folder.Write(
      "Robot_Gen_1/Robot_Data_Gen1.txt",
      "0.5  Wander\r\n0.5  Turn\r\nGeneration: 2\r\nTermination event: collision\r\n \r\n");
  folder.Write("Robot_Gen_1/RobotCoordinates_Gen1.txt", replayCoordinates());
  folder.Write("Robot_Gen_1/UtilityValues_Gen1.txt", replayUtilities());
  const TMapOptions options{
      (folder.Path() / "Robot_Gen_1").string(), folder.Write("arena.txt", arenaText).string(),
      std::string(VANTU_TEST_DATA) + "/run/StillRobot.txt", (folder.Path() / "map.png").string()};
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunMapCommand(options, out, err), 0) << err.str();

  const QImage map(QString::fromStdString(options.PictureFile));
  ASSERT_FALSE(map.isNull());
  // Each half of the path is drawn in its own behavior's colour.
  const auto countColour = [&](const QColor& colour) {
    int count = 0;
    for (int y = 0; y < map.height(); ++y) {
      for (int x = 0; x < map.width(); ++x) count += QColor(map.pixel(x, y)) == colour ? 1 : 0;
    }
    return count;
  };
  EXPECT_GT(countColour(SeriesColor(0)), 100) << "Wander";
  EXPECT_GT(countColour(SeriesColor(1)), 100) << "Turn";
}

TEST(MapCommandTest, APathFarOutsideTheArenaIsRefusedByItsLine) {
  struct TCase {
    const char* Position;
    int Status;
  };
  // The arena is 4 m wide: a robot that left it by a few metres is still drawn.
  for (const TCase& c : {TCase{"1e308 2.0", 1}, TCase{"nan 2.0", 1}, TCase{"2.0 -inf", 1},
                         TCase{"500.0 2.0", 1}, TCase{"9.0 2.0", 0}}) {
    SCOPED_TRACE(c.Position);
    const TempDirectory folder;
    folder.Write("Robot_Gen_1/Robot_Data_Gen1.txt",
                 "0.5  Wander\r\n0.5  Turn\r\nGeneration: 2\r\nTermination event: collision\r\n "
                 "\r\n");
    folder.Write("Robot_Gen_1/RobotCoordinates_Gen1.txt", replayCoordinates(c.Position));
    folder.Write("Robot_Gen_1/UtilityValues_Gen1.txt", replayUtilities());
    const TMapOptions options{
        (folder.Path() / "Robot_Gen_1").string(), folder.Write("arena.txt", arenaText).string(),
        std::string(VANTU_TEST_DATA) + "/run/StillRobot.txt", (folder.Path() / "map.png").string()};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunMapCommand(options, out, err), c.Status) << err.str();
    EXPECT_EQ(std::filesystem::exists(options.PictureFile), c.Status == 0);
    if (c.Status != 0) {
      EXPECT_NE(err.str().find("RobotCoordinates_Gen1.txt, line 152: "), std::string::npos)
          << err.str();
    }
  }
}

TEST(MapCommandTest, AFolderThatIsNoReplayIsReportedWithExitCodeOne) {
  const TempDirectory folder;
  const TMapOptions options{folder.Path().string(), folder.Write("arena.txt", arenaText).string(),
                            std::string(VANTU_TEST_DATA) + "/run/StillRobot.txt",
                            (folder.Path() / "map.png").string()};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunMapCommand(options, out, err), 1);
  EXPECT_NE(err.str().find("Robot_Data_Gen"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(options.PictureFile));
}

}  // namespace
}  // namespace vantu
