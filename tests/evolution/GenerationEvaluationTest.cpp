#include "evolution/GenerationEvaluation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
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

// Lanes that run their trials in this process, as another process would, and report a
// trial's failure as its error; from its trial LostAt on, every lane is lost.
struct TLocalLanes final : TRemoteTrials {
  TLocalLanes(int lanes, const TTrialSetup& setup) : Count(lanes), Setup(setup) {}

  int Count;
  TTrialSetup Setup;
  int LostAt = 0;
  std::atomic<int> Trials = 0;

  int Lanes() const override { return Count; }
  std::optional<TRemoteTrialResult> Run(int, const TRobot& robot, TRandom start,
                                        const TTrialPlan& plan,
                                        const std::atomic<bool>& cancelled) override {
    if (++Trials == LostAt) throw std::runtime_error("lane lost");
    TRemoteTrialResult result;
    result.Robot = TRobot::CreateCopy(robot);
    result.End = start;
    try {
      if (!RunTrials(*result.Robot, Setup, plan, result.End, [&] { return !cancelled; })) {
        return {};
      }
    } catch (const std::exception& error) {
      result.Robot.reset();
      result.Error = error.what();
    }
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

  TResult Evaluate(TRandomStreams streams, int jobs, TRemoteTrials* remote = nullptr,
                   const TTrialPlan& plan = {}) {
    TRandom genomes(4711);
    TPopulation population;
    for (int i = 1; i <= size; ++i) {
      prototype_->Genome = TGenome();
      prototype_->Brain->BuildGenome(prototype_->Genome, 2, 3.0, genomes);
      population.AddIndividual(*prototype_);
    }
    TResult result;
    const TGenerationSetup setup{{*arena_, parameters_}, streams, 511541, 3, jobs, remote, plan};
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

// Lanes are given the plan as well: an individual rated by several trials from drawn starts.
TEST_F(GenerationEvaluationTest, RemoteLanesGiveTheResultsOfOneThread) {
  TTrialPlan drawn{3, {{1.0, 1.0, 0.5}, {2.0, 1.5, -1.0}, {1.5, 2.0, 3.0}}, TTrialFitness::Median};
  for (const TTrialPlan& plan : {TTrialPlan{}, drawn}) {
    for (const TRandomStreams streams : {TRandomStreams::Shared, TRandomStreams::PerIndividual}) {
      const TResult serial = Evaluate(streams, 1, nullptr, plan);
      for (const auto& [jobs, lanes] : {std::pair{1, 1}, {1, 3}, {2, 2}}) {
        SCOPED_TRACE(std::to_string(jobs) + " jobs, " + std::to_string(lanes) + " lanes, " +
                     std::to_string(plan.Trials) + " trials");
        TLocalLanes remote(lanes, {*arena_, parameters_});
        const TResult spread = Evaluate(streams, jobs, &remote, plan);
        EXPECT_EQ(spread.Progress.Fitness, serial.Progress.Fitness);
        EXPECT_EQ(spread.Progress.EndPoses, serial.Progress.EndPoses);
        EXPECT_EQ(spread.Progress.TrialStarts, serial.Progress.TrialStarts);
        EXPECT_EQ(spread.PopulationFitness, serial.PopulationFitness);
        EXPECT_EQ(spread.Random, serial.Random);
      }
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
  const TGenerationSetup setup{
      .Trial = {*arena_, parameters_}, .RunSeed = 1, .Remote = &remote, .Plan = {}};
  try {
    EvaluateGeneration(population, random, setup, progress);
    FAIL() << "expected the lane's error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "lane lost");
  }
}

// One lane and the calling thread, forced to evaluate a trial that draws nothing from a guess
// of the sequence's state that the drawing trial before it makes wrong, and to record it
// before the drawing trial is settled. If the calling thread took the drawing trial, it waits
// after its first step until the lane, having recorded the later trial, begins the one after
// it. If the lane took the drawing trial, it waits until the calling thread has begun the
// later trial, and a second attempt at the later trial, from the right state, waits until
// the calling thread's has settled it.
struct TDrawingTrialHeldBack final : TRemoteTrials {
  TDrawingTrialHeldBack(const TTrialSetup& setup, const TPopulation& population)
      : Setup(setup), Drawing(population.GetIndividual(1)), Later(population.GetIndividual(2)) {}

  TTrialSetup Setup;
  const TAgent& Drawing;
  const TAgent& Later;
  bool TimedOut = false;

  int Lanes() const override { return 1; }
  std::optional<TRemoteTrialResult> Run(int, const TRobot& robot, TRandom start, const TTrialPlan&,
                                        const std::atomic<bool>& cancelled) override {
    if (&robot == &Drawing) {
      Set(laneHasDrawing_);
      WaitUntil([&] { return callingThreadStepped_; });
    } else if (&robot == &Later && Get(laneHasDrawing_)) {
      WaitUntil([&] { return cancelled.load(); });
      return {};
    } else if (&robot != &Later) {
      Set(laneRecordedLater_);
    }
    TRemoteTrialResult result;
    result.Robot = TRobot::CreateCopy(robot);
    result.End = start;
    if (!RunTrial(*result.Robot, Setup, result.End, [&] { return !cancelled; })) return {};
    return result;
  }
  // After each step of a trial on the calling thread.
  void CallingThreadStepped() {
    Set(callingThreadStepped_);
    WaitUntil([&] { return laneHasDrawing_ || laneRecordedLater_; });
  }

private:
  bool Get(const bool& flag) {
    const std::lock_guard lock(mutex_);
    return flag;
  }
  void Set(bool& flag) {
    const std::lock_guard lock(mutex_);
    flag = true;
    changed_.notify_all();
  }
  // A broken schedule fails the test instead of hanging it. Cancelling is not announced, so
  // the wait looks again now and then.
  void WaitUntil(const std::function<bool()>& done) {
    std::unique_lock lock(mutex_);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) {
        TimedOut = true;
        return;
      }
      changed_.wait_for(lock, std::chrono::milliseconds(1));
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  bool laneHasDrawing_ = false;
  bool laneRecordedLater_ = false;
  bool callingThreadStepped_ = false;
};

TEST_F(GenerationEvaluationTest, ATrialThatDrewNothingIsReportedWithTheStartOfTheSerialTrial) {
  // Of the wanderers whose genomes come from 4711 the second draws and the third does not;
  // the fourth is the one after them.
  TPopulation population;
  TRandom genomes(4711);
  for (int i = 1; i <= 4; ++i) {
    prototype_->Genome = TGenome();
    prototype_->Brain->BuildGenome(prototype_->Genome, 2, 3.0, genomes);
    if (i > 1) population.AddIndividual(*prototype_);
  }
  TPopulation serialPopulation(population);
  TRecordedProgress serial;
  TRandom serialRandom(511541);
  const TGenerationSetup setup{.Trial = {*arena_, parameters_}, .RunSeed = 511541, .Plan = {}};
  EvaluateGeneration(serialPopulation, serialRandom, setup, serial);
  ASSERT_NE(serial.TrialStarts[1], serial.TrialStarts[0]) << "the first trial draws";
  ASSERT_EQ(serial.TrialStarts[2], serial.TrialStarts[1]) << "the second does not";

  TDrawingTrialHeldBack lane({*arena_, parameters_}, population);
  struct TSteppedWithTheLane : TRecordedProgress {
    TDrawingTrialHeldBack* Lane = nullptr;
    void ServeEvents() override { Lane->CallingThreadStepped(); }
  } scheduled;
  scheduled.Lane = &lane;
  TRandom random(511541);
  TGenerationSetup withLane = setup;
  withLane.Remote = &lane;
  EvaluateGeneration(population, random, withLane, scheduled);
  EXPECT_FALSE(lane.TimedOut);
  EXPECT_EQ(scheduled.TrialStarts, serial.TrialStarts);
  EXPECT_EQ(scheduled.Fitness, serial.Fitness);
  EXPECT_EQ(random, serialRandom);
}

TEST_F(GenerationEvaluationTest, AFailedTrialEndsTheGenerationAndLeavesItAsItWas) {
  constexpr double unevaluated = -7.0;
  prototype_->Fitness = unevaluated;
  TPopulation population;
  TRandom genomes(4711);
  for (int i = 1; i <= 5; ++i) {
    prototype_->Brain->BuildGenome(prototype_->Genome, 2, 3.0, genomes);
    population.AddIndividual(*prototype_);
  }
  // Without a brain its trial fails wherever it runs.
  auto brainless = TRobot::CreateCopy(*prototype_);
  brainless->Name = "Brainless";
  brainless->Brain.reset();
  population.SetIndividual(3, std::move(brainless));

  for (const auto& [jobs, lanes] : {std::pair{1, 0}, {3, 0}, {1, 2}}) {
    SCOPED_TRACE(std::to_string(jobs) + " jobs, " + std::to_string(lanes) + " lanes");
    TPopulation evaluated(population);
    TLocalLanes remote(lanes, {*arena_, parameters_});
    TRecordedProgress progress;
    TRandom random(511541);
    const TGenerationSetup setup{.Trial = {*arena_, parameters_},
                                 .RunSeed = 511541,
                                 .Jobs = jobs,
                                 .Remote = &remote,
                                 .Plan = {}};
    try {
      EvaluateGeneration(evaluated, random, setup, progress);
      FAIL() << "expected the third trial's error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "The robot Brainless has no brain");
    }
    EXPECT_EQ(progress.Evaluated, (std::vector<int>{1, 2}));
    EXPECT_EQ(random, TRandom(511541));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(evaluated.GetIndividual(i).Fitness, unevaluated);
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
