// The 50 s replay of the Explorer example (the utilities written in its file keep it moving
// for the whole trial) drawn off screen into an 800x600 MJPEG video. SimulatedPerWallSecond
// is the simulated time over the wall time: above 1, the video is made faster than the robot
// lives it.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "ExampleTrials.h"
#include "render/ReplayVideo.h"
#include "run/ReplayRecord.h"

namespace vantu {
namespace {

TReplayRecord RecordExplorerTrial(TExampleWorld& world) {
  TReplayRecord replay;
  replay.Behaviors = {{"Explorer", 0, true}};
  double time = 0.0;
  const auto robot = TRobot::CreateCopy(*world.Robot);
  RunTrial(*robot, *world.Arena, world.Parameters, [&](const TRobot& stepped) {
    const TCoordinates& pose = stepped.Body->Coordinates;
    replay.Poses.push_back(
        {time, pose.Position.Elements(1), pose.Position.Elements(2), pose.Orientation.Elements(3)});
    replay.ActiveBehaviors.push_back(0);
    time += world.Parameters.TimeStep;
  });
  return replay;
}

void BM_ExplorerReplayVideo800x600(benchmark::State& state) {
  TExampleWorld world("arenas/TwoRooms.txt", "robots/Explorer.txt");
  const TReplayRecord replay = RecordExplorerTrial(world);
  const double simulatedSeconds = replay.Poses.back().Time;
  TReplayVideoSettings settings;
  settings.FileName = (std::filesystem::temp_directory_path() / "vantu-bench-replay.avi").string();
  settings.TimeStep = world.Parameters.TimeStep;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RecordReplayVideo(*world.Arena, *world.Robot, replay, settings, nullptr));
  }
  state.counters["SimulatedPerWallSecond"] = benchmark::Counter(
      simulatedSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove(settings.FileName);
}
BENCHMARK(BM_ExplorerReplayVideo800x600)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace vantu
