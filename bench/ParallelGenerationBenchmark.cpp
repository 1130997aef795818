// Generations per second of each example on one and on two threads, measured in one run so
// that their ratio is the speed-up, and the serial part of a generation: the step from one
// evaluated population to the next (selection, crossover, mutation and the copies they make),
// which no number of threads shortens.
//
// The population is the one of generation 4 of a default run, evolved while the benchmark is
// set up: by then Forager's robots wander, so its trials draw from the shared sequence.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ExampleTrials.h"
#include "evolution/EA.h"
#include "evolution/GenerationEvaluation.h"
#include "run/RunInitialization.h"
#include "run/RunParameters.h"
#include "simulation/Trial.h"

namespace vantu {
namespace {

constexpr int evolvedGenerations = 3;

// A run initialized with the default parameters and evolved for a few generations, kept for
// all benchmarks of its example.
struct TEvolvedRun {
  TInitializedRun Run;
  TRandom RandomBeforeEvaluation;

  TEvolvedRun(const std::string& arenaFile, const std::string& robotFile) {
    RegisterComponentClasses();
    TRunParameters parameters;
    parameters.ArenaFileName = std::string(VANTU_EXAMPLES) + "/" + arenaFile;
    parameters.RobotFileName = std::string(VANTU_EXAMPLES) + "/" + robotFile;
    Run = InitializeRun(parameters);
    TEvaluationProgress quiet;
    for (int g = 1; g <= evolvedGenerations; ++g) {
      EvaluateGeneration(*Run.EA->Population, Run.Random, Setup(TRandomStreams::Shared, 1), quiet);
      Run.EA->MakeNewGeneration(Run.Random);
    }
    RandomBeforeEvaluation = Run.Random;
  }

  TGenerationSetup Setup(TRandomStreams streams, int jobs) {
    return {.Trial = {*Run.Arena, Run.SimulationParameters},
            .Streams = streams,
            .RunSeed = 511541,
            .Generation = Run.EA->Generation,
            .Jobs = jobs,
            .Plan = {}};
  }
};

TEvolvedRun& EvolvedRun(const std::string& arenaFile, const std::string& robotFile) {
  static std::map<std::string, std::unique_ptr<TEvolvedRun>> runs;
  auto& run = runs[robotFile];
  if (!run) run = std::make_unique<TEvolvedRun>(arenaFile, robotFile);
  return *run;
}

void EvaluateGenerations(benchmark::State& state, const char* arenaFile, const char* robotFile,
                         TRandomStreams streams) {
  TEvolvedRun& evolved = EvolvedRun(arenaFile, robotFile);
  const TGenerationSetup setup = evolved.Setup(streams, static_cast<int>(state.range(0)));
  TEvaluationProgress quiet;
  for (auto _ : state) {
    state.PauseTiming();
    TPopulation population(*evolved.Run.EA->Population);
    TRandom random = evolved.RandomBeforeEvaluation;
    state.ResumeTiming();
    EvaluateGeneration(population, random, setup, quiet);
  }
  state.counters["generations/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ExplorerGenerationOnThreads(benchmark::State& state) {
  EvaluateGenerations(state, "arenas/TwoRooms.txt", "robots/Explorer.txt", TRandomStreams::Shared);
}
void BM_ForagerGenerationSharedOnThreads(benchmark::State& state) {
  EvaluateGenerations(state, "arenas/Hall.txt", "robots/Forager.txt", TRandomStreams::Shared);
}
void BM_ForagerGenerationPerIndividualOnThreads(benchmark::State& state) {
  EvaluateGenerations(state, "arenas/Hall.txt", "robots/Forager.txt",
                      TRandomStreams::PerIndividual);
}
// The CPU column is the processor time of all threads: equal on one and two threads when the
// second thread does no work the first would not have done.
BENCHMARK(BM_ExplorerGenerationOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForagerGenerationSharedOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForagerGenerationPerIndividualOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The peer of the benchmarks above: every thread evaluates the whole generation on its own,
// with no thread waiting for another, so its generations/s on two threads against one is
// what this machine gives two threads at best at that moment. The evaluation's ratio is
// compared with it, measured in the same run.
void EvaluateIndependently(benchmark::State& state, const char* arenaFile, const char* robotFile) {
  TEvolvedRun& evolved = EvolvedRun(arenaFile, robotFile);
  const TPopulation& population = *evolved.Run.EA->Population;
  const TTrialSetup setup{*evolved.Run.Arena, evolved.Run.SimulationParameters};
  const auto evaluateAll = [&] {
    for (int i = 1; i <= population.Count(); ++i) {
      auto robot = TRobot::CreateCopy(dynamic_cast<const TRobot&>(population.GetIndividual(i)));
      TRandom random = TrialStream(511541, evolved.Run.EA->Generation, i);
      RunTrial(*robot, setup, random, [] { return true; });
    }
  };
  const auto threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(evaluateAll);
  }
  state.counters["generations/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * threads, benchmark::Counter::kIsRate);
}

void BM_ExplorerIndependentlyOnThreads(benchmark::State& state) {
  EvaluateIndependently(state, "arenas/TwoRooms.txt", "robots/Explorer.txt");
}
void BM_ForagerIndependentlyOnThreads(benchmark::State& state) {
  EvaluateIndependently(state, "arenas/Hall.txt", "robots/Forager.txt");
}
BENCHMARK(BM_ExplorerIndependentlyOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForagerIndependentlyOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The step to the next generation from the evaluated population of each example.
void NextGeneration(benchmark::State& state, const char* arenaFile, const char* robotFile) {
  TEvolvedRun& evolved = EvolvedRun(arenaFile, robotFile);
  TPopulation evaluated(*evolved.Run.EA->Population);
  TRandom random = evolved.RandomBeforeEvaluation;
  TEvaluationProgress quiet;
  EvaluateGeneration(evaluated, random, evolved.Setup(TRandomStreams::Shared, 2), quiet);
  TEA ea;
  ea.Parameters = evolved.Run.EA->Parameters;
  for (auto _ : state) {
    state.PauseTiming();
    ea.Population = std::make_unique<TPopulation>(evaluated);
    state.ResumeTiming();
    ea.MakeNewGeneration(random);
  }
}

void BM_ExplorerNextGeneration(benchmark::State& state) {
  NextGeneration(state, "arenas/TwoRooms.txt", "robots/Explorer.txt");
}
void BM_ForagerNextGeneration(benchmark::State& state) {
  NextGeneration(state, "arenas/Hall.txt", "robots/Forager.txt");
}
BENCHMARK(BM_ExplorerNextGeneration)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForagerNextGeneration)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantu
