// The ready-to-run files under examples/: they load, their robots start clear of every
// obstacle with enough battery for a trial, and together they show every arena object type,
// sensor class and motor behavior a new user can write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "brain/Behaviors.h"
#include "foundations/Random.h"
#include "agent/Robot.h"
#include "simulation/Trial.h"

namespace vantu {
namespace {

const std::string ExamplesFolder = std::string(VANTU_TEST_DATA) + "/../../examples/";
const std::string RepositoryFolder = std::string(VANTU_TEST_DATA) + "/../..";

struct TExample {
  const char* Robot;
  const char* Arena;
};

const TExample Examples[] = {
    {"robots/Explorer.txt", "arenas/TwoRooms.txt"},
    {"robots/Forager.txt", "arenas/Hall.txt"},
};

std::unique_ptr<TRobot> LoadRobot(const std::string& name) {
  RegisterComponentClasses();
  auto robot = TRobot::Create();
  robot->LoadFromFile(ExamplesFolder + name);
  return robot;
}

void CollectBehaviorClasses(const TBehaviorList& list, std::set<std::string>& classes) {
  for (int i = 1; i <= list.Count(); ++i) {
    classes.insert(RegisteredClassName(list.Item(i)));
    if (list.Item(i).SubBehaviors) CollectBehaviorClasses(*list.Item(i).SubBehaviors, classes);
  }
}

class ExampleTrialTest : public ::testing::TestWithParam<TExample> {};

// A second of simulated time with a random genome, as the first generation of a run draws
// it: every behavior the genome may choose runs for a while, yet within one second nothing
// is near enough to hit and no battery may run out.
TEST_P(ExampleTrialTest, RandomRobotsLastTheFirstSecond) {
  const auto prototype = LoadRobot(GetParam().Robot);
  const auto arena = TArena::LoadFromFile(ExamplesFolder + GetParam().Arena);
  TRobotSimulationParameters parameters;
  parameters.MaximumSimulationTime = 1.0;
  parameters.TimeStep = 0.01;

  TRandom random(511541);
  for (int individual = 1; individual <= 10; ++individual) {
    auto robot = TRobot::CreateCopy(*prototype);
    robot->Brain->BuildGenome(robot->Genome, 2, 3.0, random);
    TVantuRobotSimulation simulation;
    PrepareTrial(simulation, *robot, {*arena, parameters}, random);
    do simulation.Step();
    while (!simulation.Terminated);

    EXPECT_EQ(simulation.TerminationEvent, teMaximumTime) << "individual " << individual;
    EXPECT_GE(robot->Fitness, 0.0);
    EXPECT_LE(robot->Fitness, 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTrialTest, ::testing::ValuesIn(Examples));

TEST(ExamplesTest, TogetherTheyUseEveryTypeAUserCanWrite) {
  std::set<std::string> arenaTypes, sensorClasses, behaviorClasses;
  for (const TExample& example : Examples) {
    const auto arena = TArena::LoadFromFile(ExamplesFolder + example.Arena);
    for (int i = 1; i <= arena->GetNumberOfObjects(); ++i) {
      arenaTypes.insert(arena->GetObject(i).TypeName());
    }
    EXPECT_NE(arena->Ambience(), nullptr) << example.Arena;

    const auto robot = LoadRobot(example.Robot);
    for (const TComponentDescription& part : robot->DescribeHardware()) {
      if (part.Kind == "Sensor") sensorClasses.insert(part.ClassName);
    }
    CollectBehaviorClasses(*robot->Brain->Behaviors, behaviorClasses);
  }

  const std::set<std::string> allArenaTypes{"TFloor",      "TSlab",      "TWall",
                                            "TCornerWall", "TTeeWall",   "TDoorWay",
                                            "TBookShelf",  "TGridShelf", "TIRBeacon"};
  EXPECT_EQ(arenaTypes, allArenaTypes);
  const std::set<std::string> allSensors{"TLaserRangeFinder", "TIRDetector", "TIRSensor",
                                         "TBatterySensor"};
  EXPECT_EQ(sensorClasses, allSensors);
  for (const char* behavior :
       {"TSimpleWanderingBehavior", "TObstacleAvoidance", "TTurnBehavior", "TLocateCornerBehavior",
        "TEnergyMaintenance", "TStraightLineNavigation", "TSimpleChargingBehavior"}) {
    EXPECT_TRUE(behaviorClasses.count(behavior)) << behavior;
  }
}

// Image lines of an arena file or of its written form that name a file (not commented out).
int CountImageLines(const std::vector<std::string>& lines) {
  int count = 0;
  for (const std::string& line : lines) {
    count += line.find(".png") != std::string::npos && line.front() != '#';
  }
  return count;
}

std::vector<std::string> ReadLines(const std::string& fileName) {
  std::ifstream file(fileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// A missing texture is dropped silently and the writer comments out every image name it
// cannot find, so each image an arena file names shows up in its written form only when the
// file exists. Wallpapers and slab faces name their images relative to the folder the
// program runs in, the repository's top folder.
TEST(ExamplesTest, EveryImageNamedInAnArenaExists) {
  struct TWorkingFolder {
    std::filesystem::path Previous = std::filesystem::current_path();
    TWorkingFolder() { std::filesystem::current_path(RepositoryFolder); }
    ~TWorkingFolder() { std::filesystem::current_path(Previous); }
  } workingFolder;
  for (const TExample& example : Examples) {
    const std::string fileName = ExamplesFolder + example.Arena;
    const auto arena = TArena::LoadFromFile(fileName);
    std::vector<std::string> written;
    for (int i = 1; i <= arena->GetNumberOfObjects(); ++i) {
      arena->GetObject(i).WriteToStrings(written);
    }
    const int named = CountImageLines(ReadLines(fileName));
    EXPECT_GT(named, 0) << example.Arena;
    EXPECT_EQ(CountImageLines(written), named) << example.Arena;
  }
}

}  // namespace
}  // namespace vantu
