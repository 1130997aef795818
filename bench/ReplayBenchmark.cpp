// Replaying a trial against evaluating it, for trials of growing length: a robot that stands
// still until the maximum time, so every trial runs its full length. The replay writes its four
// files; its time per step should stay flat as trials grow, as the evaluation's does.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "ExampleTrials.h"
#include "foundations/Random.h"
#include "run/Replay.h"
#include "run/RunObserver.h"

namespace vantu {
namespace {

// The sitter of the benchmarks in the room of the run tests.
TExampleWorld StillWorld(double maximumTime) {
  TExampleWorld world("../tests/data/run/Room.txt", "../bench/robots/Sitter.txt");
  world.Parameters.MaximumSimulationTime = maximumTime;
  TRandom random(511541);
  world.Robot->Brain->BuildGenome(world.Robot->Genome, 2, 3.0, random);
  return world;
}

struct TStepCounter : TRunObserver {
  std::int64_t Steps = 0;
  void ReplayStepped(double, const TRobot&, const std::string&) override { ++Steps; }
};

void BM_ReplayOfATrial(benchmark::State& state) {
  TExampleWorld world = StillWorld(static_cast<double>(state.range(0)));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "vantu-replay-benchmark";
  std::filesystem::create_directories(folder);
  TStepCounter counter;
  TRandom random(511541);
  const bool neverStopped = false;
  for (auto _ : state) {
    ReplayBestRobot({*world.Robot, *world.Arena, world.Parameters, random, 2, folder, neverStopped},
                    counter);
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(counter.Steps);
}
BENCHMARK(BM_ReplayOfATrial)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kSecond);

// The peer: the same trials evaluated.
void BM_EvaluationOfATrial(benchmark::State& state) {
  TExampleWorld world = StillWorld(static_cast<double>(state.range(0)));
  std::int64_t steps = 0;
  for (auto _ : state) {
    world.Robot->ApplyGenome();
    steps += RunTrial(*world.Robot, *world.Arena, world.Parameters);
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_EvaluationOfATrial)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vantu
