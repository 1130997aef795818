#include "run/Replay.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "RunTestSupport.h"

namespace vantu {
namespace {

using testing::ReadAll;
using testing::ReadLines;
using testing::RunFixture;
using testing::SmallRun;

// The simulated start times of the eleven steps of a trial of 1.0 in steps of 0.1.
const std::vector<std::string> stepTimes = {"0.000", "0.100", "0.200", "0.300", "0.400", "0.500",
                                            "0.600", "0.700", "0.800", "0.900", "1.000"};

std::string WithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Initialized with the still robot, paused after the first generation.
void RunOneGeneration(RunFixture& run, const std::string& robot = "run/StillRobot.txt",
                      const std::string& arena = "run/Room.txt") {
  run.Controller.Initialize(SmallRun(robot, arena));
  run.Controller.Run();
  ASSERT_EQ(run.Controller.Generation(), 2);
}

TEST(ReplayTest, FilesOfAStillRobotLineByLine) {
  RunFixture run;
  RunOneGeneration(run);
  run.Controller.Inspect();

  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(run.Controller.RunDirectory() / "Robot_Gen_1")) {
    files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files,
            (std::vector<std::string>{"RobotBatteryLevel_Gen1.txt", "RobotCoordinates_Gen1.txt",
                                      "Robot_Data_Gen1.txt", "UtilityValues_Gen1.txt"}));

  std::vector<std::string> coordinates = {"Position and angle"};
  for (const std::string& t : stepTimes) coordinates.push_back(t + " 0.5000 0.5000 0.0000");
  coordinates.push_back(" ");
  EXPECT_EQ(ReadAll(run.ReplayFile(1, "RobotCoordinates_Gen")), WithCrLf(coordinates));

  // The battery drains by 0.05 per step from 8.0; each line shows the end of its step.
  const std::vector<std::string> battery = {"Battery level",
                                            "0.000 7.950",
                                            "0.100 7.900",
                                            "0.200 7.850",
                                            "0.300 7.800",
                                            "0.400 7.750",
                                            "0.500 7.700",
                                            "0.600 7.650",
                                            "0.700 7.600",
                                            "0.800 7.550",
                                            "0.900 7.500",
                                            "1.000 7.450",
                                            " "};
  EXPECT_EQ(ReadAll(run.ReplayFile(1, "RobotBatteryLevel_Gen")), WithCrLf(battery));

  // Both utilities are constants: every step shows the same two values.
  const auto utilityLines = ReadLines(run.ReplayFile(1, "UtilityValues_Gen"));
  ASSERT_GE(utilityLines.size(), 2u);
  const std::string values = utilityLines[1].substr(std::string("0.000 ").size());
  std::smatch match;
  ASSERT_TRUE(std::regex_match(values, match, std::regex(R"((-?\d\.\d{4})   (-?\d\.\d{4}))")))
      << values;
  std::vector<std::string> utilities = {"Utility functions:"};
  for (const std::string& t : stepTimes) utilities.push_back(t + " " + values);
  utilities.push_back(" ");
  EXPECT_EQ(ReadAll(run.ReplayFile(1, "UtilityValues_Gen")), WithCrLf(utilities));

  // Rest leads whenever its constant is not below Wait's, and the best robot is one of those.
  ASSERT_GE(std::stod(match[1]), std::stod(match[2]));
  const auto data = ReadLines(run.ReplayFile(1, "Robot_Data_Gen"));
  ASSERT_EQ(data.size(), 7u);
  EXPECT_TRUE(StartsWith(data[0], match[1].str() + " ") && EndsWith(data[0], " Rest")) << data[0];
  EXPECT_TRUE(StartsWith(data[1], match[2].str() + " ") && EndsWith(data[1], " Wait")) << data[1];
  const std::vector<std::string> closing = {"Generation: 2", "Fitness: 1.1",
                                            "Distance traveled:      0.000",
                                            "Termination event: maximum time reached", " "};
  EXPECT_EQ(std::vector<std::string>(data.begin() + 2, data.end()), closing);
  EXPECT_TRUE(EndsWith(ReadAll(run.ReplayFile(1, "Robot_Data_Gen")),
                       "\r\nTermination event: maximum time reached\r\n \r\n"));
}

struct TTerminationCase {
  const char* Robot;
  const char* Arena;
  std::size_t Steps;
  const char* FitnessLine;
  const char* TerminationLine;
};

const TTerminationCase terminationCases[] = {
    {"run/StillRobot.txt", "run/Room.txt", 11, "Fitness: 1.1",
     "Termination event: maximum time reached"},
    {"run/StillRobot.txt", "run/Crossing.txt", 1, "Fitness: 0.1", "Termination event: collision"},
    {"run/WeakRobot.txt", "run/Room.txt", 1, "Fitness: 0.1",
     "Termination event: battery depletion"},
};

TEST(ReplayTest, TheDataFileNamesHowTheReplayEnded) {
  for (const TTerminationCase& test : terminationCases) {
    SCOPED_TRACE(test.TerminationLine);
    RunFixture run;
    RunOneGeneration(run, test.Robot, test.Arena);
    run.Controller.Inspect();
    EXPECT_EQ(ReadLines(run.ReplayFile(1, "RobotBatteryLevel_Gen")).size(), test.Steps + 2);
    const auto data = ReadLines(run.ReplayFile(1, "Robot_Data_Gen"));
    ASSERT_GE(data.size(), 4u);
    EXPECT_EQ(data[data.size() - 4], test.FitnessLine);
    EXPECT_EQ(data[data.size() - 2], test.TerminationLine);
  }
}

TEST(ReplayTest, AStoppedReplayWritesTheStepsTakenAndSaysItWasStopped) {
  RunFixture run;
  RunOneGeneration(run);
  EXPECT_THROW(run.Controller.StopReplay(), std::logic_error);
  run.Observer.DuringReplay = [&run] { run.Controller.StopReplay(); };
  run.Controller.Inspect();
  EXPECT_EQ(run.Observer.ReplaySteps, 1);
  EXPECT_EQ(run.Controller.State(), TRunState::Paused);
  EXPECT_EQ(ReadLines(run.ReplayFile(1, "RobotCoordinates_Gen")),
            (std::vector<std::string>{"Position and angle", "0.000 0.5000 0.5000 0.0000", " "}));
  const auto data = ReadLines(run.ReplayFile(1, "Robot_Data_Gen"));
  ASSERT_GE(data.size(), 4u);
  EXPECT_EQ(data[data.size() - 4], "Fitness: 0.1");
  EXPECT_EQ(data[data.size() - 2], "Termination event: stopped by the user");

  // The next replay runs to its end again.
  run.Controller.Inspect();
  EXPECT_EQ(ReadLines(run.ReplayFile(1, "RobotCoordinates_Gen")).size(), stepTimes.size() + 2);

  // A replay stopped now goes beside the complete one, which stays as it is.
  const std::string complete = ReadAll(run.ReplayFile(1, "Robot_Data_Gen"));
  run.Observer.DuringReplay = [&run] { run.Controller.StopReplay(); };
  run.Controller.Inspect();
  EXPECT_EQ(ReadAll(run.ReplayFile(1, "Robot_Data_Gen")), complete);
  const auto stopped =
      ReadLines(run.Controller.RunDirectory() / "Robot_Gen_1_stopped" / "Robot_Data_Gen1.txt");
  ASSERT_GE(stopped.size(), 2u);
  EXPECT_EQ(stopped[stopped.size() - 2], "Termination event: stopped by the user");
}

TEST(ReplayTest, ASecondInspectOverwritesItsGenerationAndALaterOneAddsAFolder) {
  RunFixture run;
  RunOneGeneration(run);
  run.Controller.Inspect();
  const auto dataFile = run.ReplayFile(1, "Robot_Data_Gen");
  const std::string first = ReadAll(dataFile);
  std::ofstream(dataFile, std::ios::app) << first << "left over\r\n";

  run.Controller.Inspect();
  EXPECT_EQ(ReadAll(dataFile), first);

  run.Controller.Run();
  run.Controller.Inspect();
  EXPECT_EQ(ReadAll(dataFile), first);
  const auto later = ReadLines(run.ReplayFile(2, "Robot_Data_Gen"));
  EXPECT_NE(std::find(later.begin(), later.end(), "Generation: 3"), later.end());
}

}  // namespace
}  // namespace vantu
