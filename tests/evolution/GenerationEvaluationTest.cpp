#include "evolution/GenerationEvaluation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "evolution/Population.h"
#include "simulation/Trial.h"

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

// Lanes that run their trials in this process, as another process would; from its trial
// LostAt on, every lane is lost.
struct TLocalLanes final : TRemoteTrials {
  TLocalLanes(int lanes, const TTrialSetup& setup) : Count(lanes), Setup(setup) {}

  int Count;
  TTrialSetup Setup;
  int LostAt = 0;
  std::atomic<int> Trials = 0;

  int Lanes() const override { return Count; }
  std::optional<TRemoteTrialResult> Run(int, const TRobot& robot, TRandom start,
                                        const std::atomic<bool>& cancelled) override {
    if (++Trials == LostAt) throw std::runtime_error("lane lost");
    TRemoteTrialResult result;
    result.Robot = TRobot::CreateCopy(robot);
    result.End = start;
    if (!RunTrial(*result.Robot, Setup, result.End, [&] { return !cancelled; })) return {};
    return result;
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

  TResult Evaluate(TRandomStreams streams, int jobs, TRemoteTrials* remote = nullptr) {
    TRandom genomes(4711);
    TPopulation population;
    for (int i = 1; i <= size; ++i) {
      prototype_->Genome = TGenome();
      prototype_->Brain->BuildGenome(prototype_->Genome, 2, 3.0, genomes);
      population.AddIndividual(*prototype_);
    }
    TResult result;
    const TGenerationSetup setup{{*arena_, parameters_}, streams, 511541, 3, jobs, remote};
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

TEST_F(GenerationEvaluationTest, RemoteLanesGiveTheResultsOfOneThread) {
  for (const TRandomStreams streams : {TRandomStreams::Shared, TRandomStreams::PerIndividual}) {
    const TResult serial = Evaluate(streams, 1);
    for (const auto& [jobs, lanes] : {std::pair{1, 1}, {1, 3}, {2, 2}}) {
      SCOPED_TRACE(std::to_string(jobs) + " jobs, " + std::to_string(lanes) + " lanes");
      TLocalLanes remote(lanes, {*arena_, parameters_});
      const TResult spread = Evaluate(streams, jobs, &remote);
      EXPECT_EQ(spread.Progress.Fitness, serial.Progress.Fitness);
      EXPECT_EQ(spread.Progress.EndPoses, serial.Progress.EndPoses);
      EXPECT_EQ(spread.Progress.TrialStarts, serial.Progress.TrialStarts);
      EXPECT_EQ(spread.PopulationFitness, serial.PopulationFitness);
      EXPECT_EQ(spread.Random, serial.Random);
    }
  }
}

TEST_F(GenerationEvaluationTest, ALostLaneEndsTheEvaluationWithItsError) {
  TLocalLanes remote(2, {*arena_, parameters_});
  remote.LostAt = 1;
  // The calling thread's trial waits for the lanes, so that one of them is asked for a trial.
  struct TWaitingForLanes : TEvaluationProgress {
    const TLocalLanes* Lanes = nullptr;
    void ServeEvents() override {
      for (int wait = 0; Lanes->Trials == 0 && wait < 5000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  } progress;
  progress.Lanes = &remote;
  TRandom random(1);
  prototype_->Brain->BuildGenome(prototype_->Genome, 2, 3.0, random);
  TPopulation population;
  for (int i = 1; i <= size; ++i) population.AddIndividual(*prototype_);
  const TGenerationSetup setup{{*arena_, parameters_}, TRandomStreams::Shared, 1, 1, 1, &remote};
  try {
    EvaluateGeneration(population, random, setup, progress);
    FAIL() << "expected the lane's error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "lane lost");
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
