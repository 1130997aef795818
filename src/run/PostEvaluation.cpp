#include "run/PostEvaluation.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "agent/Robot.h"
#include "simulation/StartPoses.h"

namespace vantu {

namespace {

TJudgedTrial runTrial(const TPostEvaluationSetup& setup, int arenaIndex, int trial,
                      const TStartPose& start) {
  const TJudgingArena& arena = setup.Arenas[static_cast<std::size_t>(arenaIndex)];
  const std::unique_ptr<TRobot> robot = TRobot::CreateCopy(setup.Robot);
  TRandom random = TrialStream(setup.Seed, arenaIndex + 1, trial);
  TVantuRobotSimulation simulation;
  PrepareTrialAt(simulation, *robot, {*arena.Arena, setup.Parameters}, random, start);
  TJudgedTrial judged;
  judged.Trial = trial;
  judged.Arena = arenaIndex;
  judged.Start = start;
  judged.Path.push_back({0.0, start.X, start.Y, start.Heading});
  do {
    simulation.Step();
    const TCoordinates& pose = robot->Body->Coordinates;
    judged.Path.push_back({simulation.Time, pose.Position.Elements(1), pose.Position.Elements(2),
                           pose.Orientation.Elements(3)});
  } while (!simulation.Terminated);
  judged.Fitness = robot->Fitness;
  judged.Termination = simulation.TerminationEvent;
  judged.Distance = robot->Body->DistanceTraveled;
  judged.Time = simulation.Time;
  return judged;
}

// Calls run for 0 to count - 1 on jobs threads; rethrows the error of the lowest index.
void forEachIndex(int count, int jobs, const std::function<void(int)>& run) {
  std::atomic<int> next = 0;
  std::mutex mutex;
  int failedIndex = count;
  std::exception_ptr failure;
  const auto work = [&] {
    for (int i = next++; i < count; i = next++) {
      try {
        run(i);
      } catch (...) {
        const std::lock_guard lock(mutex);
        if (i < failedIndex) failedIndex = i, failure = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    for (int j = 1; j < std::min(jobs, count); ++j) threads.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

std::vector<TJudgedTrial> PostEvaluate(const TPostEvaluationSetup& setup) {
  TRandom random(setup.Seed);
  std::vector<TStartPose> starts;
  for (const TJudgingArena& arena : setup.Arenas) {
    const std::vector<TStartPose> poses =
        DrawStartPoses(setup.Robot, {*arena.Arena, setup.Parameters}, arena.Area, setup.Heading,
                       setup.Trials, random, arena.Name);
    starts.insert(starts.end(), poses.begin(), poses.end());
  }
  std::vector<TJudgedTrial> trials(starts.size());
  forEachIndex(static_cast<int>(starts.size()), setup.Jobs, [&](int i) {
    trials[static_cast<std::size_t>(i)] = runTrial(setup, i / setup.Trials, i % setup.Trials + 1,
                                                   starts[static_cast<std::size_t>(i)]);
  });
  return trials;
}

}  // namespace vantu
