#include "run/RunController.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>

#include "robot/Robot.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

const std::string Stamp = "2005_Apr30__14_05_09";

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::istringstream text(ReadAll(path));
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TRunParameters SmallRun() {
  TRunParameters parameters;
  parameters.ArenaFileName = VANTU_TEST_DATA "/run/Room.txt";
  parameters.RobotFileName = VANTU_TEST_DATA "/brain/Robot.txt";
  parameters.PopulationSize = "5";
  parameters.MaximumSimulationTime = "1.0";
  parameters.TimeStep = "0.1";
  return parameters;
}

// Pauses after a given number of evaluated generations, as a user or a script would.
class PausingObserver : public TRunObserver {
public:
  TRunController* Controller = nullptr;
  int PauseAfter = 1;
  int Evaluated = 0;
  int ReplaySteps = 0;
  std::vector<std::string> States;

  void GenerationEvaluated(int, double, double) override {
    if (++Evaluated % PauseAfter == 0) Controller->Pause();
  }
  void StateChanged(TRunState, const std::string& statusText) override {
    States.push_back(statusText);
  }
  void ReplayStepped(double, const TRobot&, const std::string&) override { ++ReplaySteps; }
};

struct RunFixture {
  TempDirectory Directory;
  PausingObserver Observer;
  TRunController Controller{Observer, Directory.Path(), [] { return Stamp; }};
  RunFixture() { Observer.Controller = &Controller; }
  std::filesystem::path RunFile(const std::string& prefix) const {
    return Controller.RunDirectory() / (prefix + Stamp + ".txt");
  }
};

TEST(RunControllerTest, RunPauseInspectRunPauseEndNumbersGenerationsWithoutGaps) {
  RunFixture run;
  run.Observer.PauseAfter = 2;
  run.Controller.Initialize(SmallRun());
  EXPECT_EQ(run.Controller.State(), TRunState::Initialized);
  run.Controller.Run();
  EXPECT_EQ(run.Controller.Generation(), 3);
  run.Controller.Inspect();
  // 0.1 added ten times stays below 1.0: the trial takes an eleventh step.
  EXPECT_EQ(run.Observer.ReplaySteps, 11);
  run.Controller.Run();
  run.Controller.End();
  EXPECT_EQ(run.Controller.State(), TRunState::Idle);
  EXPECT_EQ(run.Controller.StatusText(), "Paused.");

  const auto maximum = ReadLines(run.RunFile("MaxFitness_"));
  ASSERT_EQ(maximum.size(), 5u);
  for (int g = 1; g <= 4; ++g) EXPECT_EQ(maximum[g - 1].substr(0, 2), std::to_string(g) + " ");
  EXPECT_EQ(maximum[4], " ");
  EXPECT_EQ(ReadLines(run.RunFile("RunResultSummary_")).size(), 14u);

  const auto replay = run.Controller.RunDirectory() / "Robot_Gen_2";
  const auto data = ReadLines(replay / "Robot_Data_Gen2.txt");
  EXPECT_NE(std::find(data.begin(), data.end(), "Generation: 3"), data.end());
  const auto coordinates = ReadLines(replay / "RobotCoordinates_Gen2.txt");
  ASSERT_EQ(coordinates.size(), 13u);  // header, eleven steps, closing line
  EXPECT_EQ(coordinates[0], "Position and angle");
  EXPECT_EQ(coordinates[1].substr(0, 6), "0.000 ");
  EXPECT_EQ(coordinates[11].substr(0, 6), "1.000 ");
}

TEST(RunControllerTest, StatusTextsFollowTheActions) {
  RunFixture run;
  run.Controller.Initialize(SmallRun());
  run.Controller.Run();
  const std::vector<std::string> expected = {"Initialized", "Running", "Pausing. Please wait..",
                                             "Paused."};
  EXPECT_EQ(run.Observer.States, expected);
  EXPECT_EQ(run.Controller.Generation(), 2);
}

}  // namespace
}  // namespace vantu
