// One whole trial of the Explorer example with the utilities written in its file, which keep
// it moving for the full 50 s (5001 steps), against the part of each step that the brain's
// utilities alone take. Both report steps per second, so their ratio is the cost of a whole
// step over the cost of evaluating the utilities.

#include <benchmark/benchmark.h>

#include "ExampleTrials.h"

namespace vantu {
namespace {

void BM_ExplorerTrial(benchmark::State& state) {
  TExampleWorld world("arenas/TwoRooms.txt", "robots/Explorer.txt");
  std::int64_t steps = 0;
  for (auto _ : state) {
    auto robot = TRobot::CreateCopy(*world.Robot);
    steps += RunTrial(*robot, *world.Arena, world.Parameters);
    benchmark::DoNotOptimize(robot->Fitness);
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_ExplorerTrial)->Unit(benchmark::kMillisecond);

// The same number of steps, each only computing the utilities of every behavior from the
// sensors' current readings.
void BM_ExplorerUtilitiesOnly(benchmark::State& state) {
  TExampleWorld world("arenas/TwoRooms.txt", "robots/Explorer.txt");
  auto robot = TRobot::CreateCopy(*world.Robot);
  robot->PrepareForSimulation();
  constexpr int stepsPerTrial = 5001;
  for (auto _ : state) {
    for (int i = 0; i < stepsPerTrial; ++i) robot->Brain->ComputeUtilities();
    benchmark::DoNotOptimize(robot->Brain->Behaviors->Item(1).Utility);
  }
  state.SetItemsProcessed(state.iterations() * stepsPerTrial);
}
BENCHMARK(BM_ExplorerUtilitiesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantu
