// Threads and random streams seen from the run files: any number of jobs writes the files of
// one, and a trial with a stream of its own is repeated exactly by its replay.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "RunTestSupport.h"
#include "definitions/TextConversion.h"

namespace vantu {
namespace {

using testing::GermanLocale;
using testing::ReadLines;
using testing::RunAndInspect;
using testing::RunFixture;
using testing::Stamp;

struct TExample {
  const char* Robot;
  const char* Arena;
};

const TExample Examples[] = {
    {"robots/Explorer.txt", "arenas/TwoRooms.txt"},  // its trials draw nothing
    {"robots/Forager.txt", "arenas/Hall.txt"},       // it wanders: its trials draw
};

// Small enough for seconds, long enough that Forager turns away from walls.
TRunParameters SmallExampleRun(const TExample& example, TRandomStreams streams) {
  const std::string examples = std::string(VANTU_TEST_DATA) + "/../../examples/";
  TRunParameters parameters;
  parameters.ArenaFileName = examples + example.Arena;
  parameters.RobotFileName = examples + example.Robot;
  parameters.PopulationSize = "7";
  parameters.MaximumSimulationTime = "8.0";
  parameters.RandomStreams = streams;
  return parameters;
}

class ParallelRunTest : public ::testing::TestWithParam<std::tuple<TExample, TRandomStreams>> {
protected:
  TRunParameters Parameters() const {
    return SmallExampleRun(std::get<0>(GetParam()), std::get<1>(GetParam()));
  }
};

TEST_P(ParallelRunTest, AnyNumberOfJobsWritesTheFilesOfOne) {
  const auto serial = RunAndInspect(Parameters(), 1);
  GermanLocale locale;
  ASSERT_TRUE(locale.Active) << "the locale de_DE.UTF-8 is not installed";
  for (int jobs : {2, 4}) EXPECT_EQ(RunAndInspect(Parameters(), jobs), serial) << jobs << " jobs";
}

INSTANTIATE_TEST_SUITE_P(Examples, ParallelRunTest,
                         ::testing::Combine(::testing::ValuesIn(Examples),
                                            ::testing::Values(TRandomStreams::Shared,
                                                              TRandomStreams::PerIndividual)),
                         [](const auto& info) {
                           const std::string robot = std::get<0>(info.param).Robot;
                           const bool shared = std::get<1>(info.param) == TRandomStreams::Shared;
                           return robot.substr(7, robot.size() - 11) +
                                  (shared ? "Shared" : "PerIndividual");
                         });

// Sensors keep their readings from one simulation to the next: the replay must start from the
// state the rated trial started in (Explorer in the hall: its best's first steps differ
// otherwise, and it collides at once).
TEST(RandomStreamsTest, TheReplayRepeatsTheRatedTrialAndTheSummaryNamesTheMode) {
  const struct {
    TExample Example;
    const char* PopulationSize;
    const char* MaximumSimulationTime;
    const char* TimeStep;
  } cases[] = {{Examples[1], "7", "8.0", "0.01"},
               {{"robots/Explorer.txt", "arenas/Hall.txt"}, "6", "10", "0.05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Example.Robot);
    RunFixture run;
    run.Observer.PauseAfter = 2;
    run.Controller.SetJobs(2);
    TRunParameters parameters = SmallExampleRun(c.Example, TRandomStreams::PerIndividual);
    parameters.PopulationSize = c.PopulationSize;
    parameters.MaximumSimulationTime = c.MaximumSimulationTime;
    parameters.TimeStep = c.TimeStep;
    run.Controller.Initialize(parameters);
    run.Controller.Run();
    run.Controller.Inspect();
    run.Controller.End();
    const auto data = ReadLines(run.ReplayFile(2, "Robot_Data_Gen"));
    EXPECT_NE(
        std::find(data.begin(), data.end(), "Fitness: " + RealToText(run.Controller.BestFitness())),
        data.end());
    const auto summary = ReadLines(run.RunFile("RunResultSummary_"));
    ASSERT_EQ(summary.size(), 15u);
    EXPECT_EQ(summary[13], "Random streams: per-individual");
  }
}

// Several trials from poses drawn each generation: threads change nothing, the rating does,
// and the summary names the settings.
TEST(TrialPlanTest, AnyNumberOfJobsWritesTheFilesOfOneAndTheSummaryNamesThePlan) {
  for (const TRandomStreams streams : {TRandomStreams::Shared, TRandomStreams::PerIndividual}) {
    TRunParameters parameters = SmallExampleRun(Examples[1], streams);
    parameters.TrialsPerIndividual = 3;
    parameters.StartPoses = TStartPoseSource::Random;
    parameters.TrialFitness = TTrialFitness::Min;
    const auto serial = RunAndInspect(parameters, 1);
    EXPECT_EQ(RunAndInspect(parameters, 2), serial);
    const auto single = RunAndInspect(SmallExampleRun(Examples[1], streams), 1);
    const auto maximum = [](const auto& files) {
      return std::find_if(files.begin(), files.end(),
                          [](const auto& file) { return file.first.starts_with("MaxFitness_"); })
          ->second;
    };
    EXPECT_NE(maximum(serial), maximum(single));
    const auto summary = std::find_if(serial.begin(), serial.end(), [](const auto& file) {
                           return file.first.starts_with("RunResultSummary_");
                         })->second;
    for (const char* line : {"\nTrials per individual: 3\r\n", "\nStart poses: random\r\n",
                             "\nTrial fitness: min\r\n"}) {
      EXPECT_NE(summary.find(line), std::string::npos) << summary;
    }
  }
}

TEST(TrialPlanTest, FitnessOfSeveralTrialsCombinesAsAsked) {
  const std::vector<double> fitness{4.0, 1.0, 10.0, 3.0};
  EXPECT_DOUBLE_EQ(CombinedFitness(fitness, TTrialFitness::Mean), 4.5);
  EXPECT_DOUBLE_EQ(CombinedFitness(fitness, TTrialFitness::Min), 1.0);
  EXPECT_DOUBLE_EQ(CombinedFitness(fitness, TTrialFitness::Median), 3.5);
  EXPECT_DOUBLE_EQ(CombinedFitness({2.0, 7.0, 5.0}, TTrialFitness::Median), 5.0);
}

}  // namespace
}  // namespace vantu
