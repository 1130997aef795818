#include "run/PostEvaluation.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <thread>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "definitions/TextConversion.h"
#include "simulation/Trial.h"

namespace vantu {

namespace {

// Draws of a start pose that may overlap an object before the area counts as full.
constexpr int drawsPerPose = 1000;

// Places the robot's start there; the heading only after the trial is prepared, which clears it.
void placeRobot(TRobot& robot, const TStartPose& pose) {
  robot.Body->InitialPosition.Elements(1) = pose.X;
  robot.Body->InitialPosition.Elements(2) = pose.Y;
}

void turnRobot(TRobot& robot, const TStartPose& pose) {
  robot.Body->Coordinates.Orientation.Elements(3) = pose.Heading;
}

bool overlapsObject(const TRobot& prototype, const TJudgingArena& arena,
                    const TRobotSimulationParameters& parameters, const TStartPose& pose) {
  const std::unique_ptr<TRobot> robot = TRobot::CreateCopy(prototype);
  placeRobot(*robot, pose);
  TRandom unused;
  TVantuRobotSimulation simulation;
  PrepareTrial(simulation, *robot, {*arena.Arena, parameters}, unused);
  return simulation.CollisionOccurred();
}

TStartPose drawPose(const TJudgingArena& arena, double fileHeading, TStartHeading heading,
                    TRandom& random) {
  const TFloorRectangle& area = arena.Area;
  TStartPose pose;
  pose.X = area.Left + random.Next() * (area.Right - area.Left);
  pose.Y = area.Bottom + random.Next() * (area.Top - area.Bottom);
  pose.Heading = heading == TStartHeading::Random ? random.Next() * 2 * std::numbers::pi
                                                  : fileHeading;
  return pose;
}

std::string areaText(const TFloorRectangle& area) {
  return RealToText(area.Left) + " " + RealToText(area.Bottom) + " " + RealToText(area.Right) +
         " " + RealToText(area.Top);
}

TJudgedTrial runTrial(const TPostEvaluationSetup& setup, int arenaIndex, int trial,
                      const TStartPose& start) {
  const TJudgingArena& arena = setup.Arenas[static_cast<std::size_t>(arenaIndex)];
  const std::unique_ptr<TRobot> robot = TRobot::CreateCopy(setup.Robot);
  placeRobot(*robot, start);
  TRandom random = TrialStream(setup.Seed, arenaIndex + 1, trial);
  TVantuRobotSimulation simulation;
  PrepareTrial(simulation, *robot, {*arena.Arena, setup.Parameters}, random);
  turnRobot(*robot, start);
  TJudgedTrial judged;
  judged.Trial = trial;
  judged.Arena = arenaIndex;
  judged.Start = start;
  judged.Path.push_back({0.0, start.X, start.Y, start.Heading});
  do {
    simulation.Step();
    const TCoordinates& pose = robot->Body->Coordinates;
    judged.Path.push_back({simulation.Time, pose.Position.Elements(1),
                           pose.Position.Elements(2), pose.Orientation.Elements(3)});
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

TFloorRectangle FloorArea(const TArena& arena) {
  TFloorRectangle area;
  for (int i = 1; i <= arena.GetNumberOfObjects(); ++i) {
    const TArenaObject& object = arena.GetObject(i);
    if (dynamic_cast<const TFloor*>(&object) == nullptr) continue;
    const TFloorRectangle floor = Footprint(object);
    area.Add(floor.Left, floor.Bottom);
    area.Add(floor.Right, floor.Top);
  }
  if (area.Left > area.Right) throw std::runtime_error("the arena has no floor to start on");
  return area;
}

std::vector<TStartPose> DrawStartPoses(const TRobot& robot, const TJudgingArena& arena,
                                       const TRobotSimulationParameters& parameters,
                                       TStartHeading heading, int count, TRandom& random) {
  std::vector<TStartPose> poses;
  const double fileHeading = 0.0;  // a body starts turned to +x
  for (int k = 0; k < count; ++k) {
    int draws = 0;
    TStartPose pose = drawPose(arena, fileHeading, heading, random);
    while (overlapsObject(robot, arena, parameters, pose)) {
      if (++draws == drawsPerPose) {
        throw std::runtime_error(arena.Name + ": the start area " + areaText(arena.Area) +
                                 " has no free place for the robot; " +
                                 std::to_string(drawsPerPose) +
                                 " positions drawn in it all overlapped an object");
      }
      pose = drawPose(arena, fileHeading, heading, random);
    }
    poses.push_back(pose);
  }
  return poses;
}

std::vector<TJudgedTrial> PostEvaluate(const TPostEvaluationSetup& setup) {
  TRandom random(setup.Seed);
  std::vector<TStartPose> starts;
  for (const TJudgingArena& arena : setup.Arenas) {
    const std::vector<TStartPose> poses =
        DrawStartPoses(setup.Robot, arena, setup.Parameters, setup.Heading, setup.Trials, random);
    starts.insert(starts.end(), poses.begin(), poses.end());
  }
  std::vector<TJudgedTrial> trials(starts.size());
  forEachIndex(static_cast<int>(starts.size()), setup.Jobs, [&](int i) {
    trials[static_cast<std::size_t>(i)] =
        runTrial(setup, i / setup.Trials, i % setup.Trials + 1, starts[static_cast<std::size_t>(i)]);
  });
  return trials;
}

}  // namespace vantu
