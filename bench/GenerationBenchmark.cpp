// One whole generation of an example run with the default parameters: every individual of
// the first population, with its random genome, simulated until its trial ends. The trials
// end early (collisions, a stopped robot's battery) as they do in a real first generation.

#include <benchmark/benchmark.h>

#include "ExampleTrials.h"
#include "evolution/EA.h"
#include "run/RunInitialization.h"
#include "run/RunParameters.h"

namespace vantu {
namespace {

void EvaluateGeneration(benchmark::State& state, const char* arenaFile, const char* robotFile) {
  RegisterComponentClasses();
  TRunParameters parameters;
  parameters.ArenaFileName = std::string(VANTU_EXAMPLES) + "/" + arenaFile;
  parameters.RobotFileName = std::string(VANTU_EXAMPLES) + "/" + robotFile;
  TInitializedRun run = InitializeRun(parameters);
  TPopulation& population = *run.EA->Population;
  std::int64_t trials = 0;
  for (auto _ : state) {
    for (int i = 1; i <= population.Count(); ++i) {
      auto& individual = dynamic_cast<TRobot&>(population.GetIndividual(i));
      individual.ApplyGenome();
      RunTrial(individual, *run.Arena, run.SimulationParameters);
      ++trials;
    }
  }
  state.SetItemsProcessed(trials);
}

void BM_ExplorerGeneration(benchmark::State& state) {
  EvaluateGeneration(state, "arenas/TwoRooms.txt", "robots/Explorer.txt");
}
BENCHMARK(BM_ExplorerGeneration)->Unit(benchmark::kMillisecond);

void BM_ForagerGeneration(benchmark::State& state) {
  EvaluateGeneration(state, "arenas/Hall.txt", "robots/Forager.txt");
}
BENCHMARK(BM_ForagerGeneration)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantu
