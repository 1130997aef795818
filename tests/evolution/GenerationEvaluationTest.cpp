#include "evolution/GenerationEvaluation.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "evolution/Population.h"
#include "agent/Robot.h"

namespace vantu {
namespace {

// What a generation's evaluation reported, in the order it was reported.
struct TRecordedProgress : TEvaluationProgress {
  std::vector<int> Started;
  std::vector<int> Evaluated;
  std::vector<double> Fitness;
  std::vector<TRandom> TrialStarts;
  std::vector<double> EndPoses;  // x, y and heading of each robot when its trial ended

  void IndividualStarted(int individual) override { Started.push_back(individual); }
  void IndividualEvaluated(int individual, const TRobot& robot, const TRandom& start) override {
    Evaluated.push_back(individual);
    Fitness.push_back(robot.Fitness);
    TrialStarts.push_back(start);
    const TCoordinates& pose = robot.Body->Coordinates;
    for (int k : {1, 2}) EndPoses.push_back(pose.Position.Elements(k));
    EndPoses.push_back(pose.Orientation.Elements(3));
  }
};

// The wanderer's trials depend on the draws of the trials before them.
class GenerationEvaluationTest : public ::testing::Test {
protected:
  static constexpr int size = 9;

  void SetUp() override {
    RegisterComponentClasses();
    arena_ = TArena::LoadFromFile(std::string(VANTU_TEST_DATA) + "/run/Room.txt");
    prototype_ = TRobot::Create();
    prototype_->LoadFromFile(std::string(VANTU_TEST_DATA) + "/evolution/Wanderer.txt");
    parameters_.MaximumSimulationTime = 20.0;
    parameters_.TimeStep = 0.05;
  }

  struct TResult {
    TRecordedProgress Progress;
    TRandom Random{511541};
    std::vector<double> PopulationFitness;
  };

  TResult Evaluate(TRandomStreams streams, int jobs) {
    TRandom genomes(4711);
    TPopulation population;
    for (int i = 1; i <= size; ++i) {
      prototype_->Genome = TGenome();
      prototype_->Brain->BuildGenome(prototype_->Genome, 2, 3.0, genomes);
      population.AddIndividual(*prototype_);
    }
    TResult result;
    const TGenerationSetup setup{{*arena_, parameters_}, streams, 511541, 3, jobs};
    EvaluateGeneration(population, result.Random, setup, result.Progress);
    for (int i = 1; i <= size; ++i)
      result.PopulationFitness.push_back(population.GetIndividual(i).Fitness);
    return result;
  }

  std::unique_ptr<TArena> arena_;
  std::unique_ptr<TRobot> prototype_;
  TRobotSimulationParameters parameters_;
};

TEST_F(GenerationEvaluationTest, SharedStreamsGiveTheSerialResultsOnAnyNumberOfThreads) {
  const TResult serial = Evaluate(TRandomStreams::Shared, 1);
  const std::vector<int> inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(serial.Progress.Started, inOrder);
  EXPECT_EQ(serial.Progress.Evaluated, inOrder);
  EXPECT_EQ(serial.PopulationFitness, serial.Progress.Fitness);
  // Several trials drew, so a guess of where the sequence stands is wrong for some of them.
  const std::set<std::uint32_t> starts = [&] {
    std::set<std::uint32_t> seeds;
    for (const TRandom& start : serial.Progress.TrialStarts) seeds.insert(start.Seed);
    return seeds;
  }();
  ASSERT_GE(starts.size(), 3u);
  EXPECT_EQ(serial.Progress.TrialStarts.front(), TRandom(511541));

  for (int jobs : {2, 3, 8}) {
    SCOPED_TRACE(std::to_string(jobs) + " jobs");
    const TResult parallel = Evaluate(TRandomStreams::Shared, jobs);
    EXPECT_EQ(parallel.Progress.Started, inOrder);
    EXPECT_EQ(parallel.Progress.Evaluated, inOrder);
    EXPECT_EQ(parallel.Progress.Fitness, serial.Progress.Fitness);
    EXPECT_EQ(parallel.Progress.EndPoses, serial.Progress.EndPoses);
    EXPECT_EQ(parallel.Progress.TrialStarts, serial.Progress.TrialStarts);
    EXPECT_EQ(parallel.PopulationFitness, serial.PopulationFitness);
    EXPECT_EQ(parallel.Random, serial.Random)
        << "the run's sequence goes on where one thread leaves it";
  }
}

TEST_F(GenerationEvaluationTest, PerIndividualStreamsLeaveTheRunsSequenceAlone) {
  const TResult serial = Evaluate(TRandomStreams::PerIndividual, 1);
  EXPECT_EQ(serial.Random, TRandom(511541));
  for (int i = 1; i <= size; ++i) {
    EXPECT_EQ(serial.Progress.TrialStarts[static_cast<std::size_t>(i - 1)],
              TrialStream(511541, 3, i));
  }
  const TResult parallel = Evaluate(TRandomStreams::PerIndividual, 4);
  EXPECT_EQ(parallel.Progress.Fitness, serial.Progress.Fitness);
  EXPECT_EQ(parallel.Progress.EndPoses, serial.Progress.EndPoses);
  EXPECT_EQ(parallel.PopulationFitness, serial.PopulationFitness);
  EXPECT_NE(serial.Progress.EndPoses, Evaluate(TRandomStreams::Shared, 1).Progress.EndPoses)
      << "other streams, other trials";
}

}  // namespace
}  // namespace vantu
