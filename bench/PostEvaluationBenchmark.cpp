// 100 post-evaluation trials of Forager's best robot in the hall, from drawn start poses, on
// one and on two threads: the time of judging an evolved robot. The robot is the best of the
// third generation of a default run, evolved while the benchmark is set up.

#include <benchmark/benchmark.h>

#include "ExampleTrials.h"
#include "agent/Robot.h"
#include "evolution/EA.h"
#include "evolution/GenerationEvaluation.h"
#include "evolution/Population.h"
#include "run/PostEvaluation.h"
#include "run/RunInitialization.h"
#include "run/RunParameters.h"

namespace vantu {
namespace {

constexpr int evolvedGenerations = 3;
constexpr int judgingTrials = 100;

struct TEvolvedForager {
  TInitializedRun Run;
  std::unique_ptr<TRobot> Best;

  TEvolvedForager() {
    RegisterComponentClasses();
    TRunParameters parameters;
    parameters.ArenaFileName = std::string(VANTU_EXAMPLES) + "/arenas/Hall.txt";
    parameters.RobotFileName = std::string(VANTU_EXAMPLES) + "/robots/Forager.txt";
    Run = InitializeRun(parameters);
    TEvaluationProgress quiet;
    for (int g = 1; g <= evolvedGenerations; ++g) {
      const TGenerationSetup setup{.Trial = {*Run.Arena, Run.SimulationParameters},
                                   .RunSeed = 511541,
                                   .Generation = Run.EA->Generation,
                                   .Jobs = 2,
                                   .Plan = {}};
      EvaluateGeneration(*Run.EA->Population, Run.Random, setup, quiet);
      if (g < evolvedGenerations) Run.EA->MakeNewGeneration(Run.Random);
    }
    Best = TRobot::CreateCopy(dynamic_cast<const TRobot&>(Run.EA->Population->GetBestIndividual()));
  }
};

void BM_ForagerPostEvaluationOnThreads(benchmark::State& state) {
  static TEvolvedForager forager;
  const TPostEvaluationSetup setup{
      *forager.Best,
      {{"Hall", forager.Run.Arena.get(), FloorArea(*forager.Run.Arena)}},
      forager.Run.SimulationParameters,
      judgingTrials,
      TStartHeading::Random,
      1,
      static_cast<int>(state.range(0))};
  double simulated = 0.0;
  for (auto _ : state) {
    for (const TJudgedTrial& trial : PostEvaluate(setup)) simulated += trial.Time;
  }
  state.counters["trials/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * judgingTrials), benchmark::Counter::kIsRate);
  state.counters["mean trial s"] =
      simulated / static_cast<double>(state.iterations() * judgingTrials);
}
BENCHMARK(BM_ForagerPostEvaluationOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vantu
