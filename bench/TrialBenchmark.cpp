// One whole trial of the Explorer example with the utilities written in its file, which keep
// it moving for the full 50 s (5001 steps), against the part of each step that the brain's
// utilities alone take. Both report steps per second, so their ratio is the cost of a whole
// step over the cost of evaluating the utilities. The same trial of the dense-laser robot
// shows what a sensor-heavy robot costs.

#include <benchmark/benchmark.h>

#include "ExampleTrials.h"

namespace vantu {
namespace {

// Reports steps per second and simulated seconds per wall second (times real time).
void MeasureTrials(benchmark::State& state, const char* arenaFile, const char* robotFile) {
  TExampleWorld world(arenaFile, robotFile);
  std::int64_t steps = 0;
  for (auto _ : state) {
    auto robot = TRobot::CreateCopy(*world.Robot);
    steps += RunTrial(*robot, *world.Arena, world.Parameters);
    benchmark::DoNotOptimize(robot->Fitness);
  }
  state.SetItemsProcessed(steps);
  state.counters["simulated_s"] = benchmark::Counter(
      static_cast<double>(steps) * world.Parameters.TimeStep, benchmark::Counter::kIsRate);
}

void BM_ExplorerTrial(benchmark::State& state) {
  MeasureTrials(state, "arenas/TwoRooms.txt", "robots/Explorer.txt");
}
BENCHMARK(BM_ExplorerTrial)->Unit(benchmark::kMillisecond);

// The dense laser: 181 rays read at every step of 0.01 s.
void BM_RangerTrial(benchmark::State& state) {
  MeasureTrials(state, "arenas/TwoRooms.txt", "../bench/robots/Ranger.txt");
}
BENCHMARK(BM_RangerTrial)->Unit(benchmark::kMillisecond);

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
