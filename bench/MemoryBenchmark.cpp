// The memory of one individual of each example run with the default parameters: a copy of a
// robot of the first population, genome and brain with it, as the population holds it.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "brain/Polynomial.h"
#include "evolution/EA.h"
#include "brain/LirraBrainGenes.h"
#include "agent/Robot.h"
#include "run/RunInitialization.h"
#include "run/RunParameters.h"

namespace vantu {
namespace {

void MeasureIndividual(benchmark::State& state, const char* arenaFile, const char* robotFile) {
  RegisterComponentClasses();
  TRunParameters parameters;
  parameters.ArenaFileName = arenaFile;
  parameters.RobotFileName = robotFile;
  parameters.PopulationSize = "1";
  const TInitializedRun run = InitializeRun(parameters);
  const TAgent& individual = run.EA->Population->GetIndividual(1);
  std::int64_t bytes = 0;
  for (auto _ : state) {
    const std::int64_t before = HeapBytesInUse();
    const std::unique_ptr<TAgent> copy = individual.Copy();
    bytes = HeapBytesInUse() - before;
    benchmark::DoNotOptimize(copy.get());
  }
  state.counters["bytes_per_individual"] = static_cast<double>(bytes);
  std::int64_t terms = 0;
  for (int k = 1; k <= run.Prototype->Genome.GetNumberOfGenes(); ++k) {
    terms +=
        dynamic_cast<const TLirraGene&>(run.Prototype->Genome.GetGene(k)).Polynomial->Terms.Count();
  }
  state.counters["genome_terms"] = static_cast<double>(terms);
}

void BM_ExplorerIndividualMemory(benchmark::State& state) {
  MeasureIndividual(state, VANTU_EXAMPLES "/arenas/TwoRooms.txt",
                    VANTU_EXAMPLES "/robots/Explorer.txt");
}
BENCHMARK(BM_ExplorerIndividualMemory);

void BM_ForagerIndividualMemory(benchmark::State& state) {
  MeasureIndividual(state, VANTU_EXAMPLES "/arenas/Hall.txt", VANTU_EXAMPLES "/robots/Forager.txt");
}
BENCHMARK(BM_ForagerIndividualMemory);

void BM_RangerIndividualMemory(benchmark::State& state) {
  MeasureIndividual(state, VANTU_EXAMPLES "/arenas/TwoRooms.txt", VANTU_BENCH "/robots/Ranger.txt");
}
BENCHMARK(BM_RangerIndividualMemory);

// A utility polynomial of degree 2 over 20 state variables: 231 terms, most of two factors.
void BM_PolynomialTermMemory(benchmark::State& state) {
  TRandom random(511541);
  const std::unique_ptr<TPolynomial> polynomial = TPolynomial::CreateRandom(20, 2, 3.0, random);
  std::int64_t bytes = 0;
  for (auto _ : state) {
    const std::int64_t before = HeapBytesInUse();
    const std::unique_ptr<TPolynomial> copy = TPolynomial::CreateCopy(*polynomial);
    bytes = HeapBytesInUse() - before;
    benchmark::DoNotOptimize(copy.get());
  }
  state.counters["bytes_per_term"] =
      static_cast<double>(bytes) / static_cast<double>(polynomial->Terms.Count());
}
BENCHMARK(BM_PolynomialTermMemory);

}  // namespace
}  // namespace vantu
