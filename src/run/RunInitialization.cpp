#include "run/RunInitialization.h"

#include "arena/Arena.h"
#include "evolution/EA.h"
#include "agent/Robot.h"
#include "run/PopulationMemory.h"
#include "run/RunParameterChecks.h"
#include "run/RunParameters.h"

namespace vantu {

TInitializedRun::TInitializedRun() = default;
TInitializedRun::TInitializedRun(TInitializedRun&&) noexcept = default;
TInitializedRun& TInitializedRun::operator=(TInitializedRun&&) noexcept = default;
TInitializedRun::~TInitializedRun() = default;

namespace {

// The first genome drawn tells what the population would take before the others are drawn.
void FillPopulation(TInitializedRun& run, const TRunParameters& parameters, int size, int degree,
                    double range) {
  TRobot& prototype = *run.Prototype;
  for (int i = 1; i <= size; ++i) {
    prototype.Genome = TGenome();
    prototype.Brain->BuildGenome(prototype.Genome, degree, range, run.Random);
    if (i == 1) CheckPopulationFitsMemory(parameters, size, prototype.Genome);
    run.EA->Population->AddIndividual(prototype);
  }
}

}  // namespace

TInitializedRun InitializeRun(const TRunParameters& parameters) {
  TInitializedRun run;
  run.Random.Seed = static_cast<std::uint32_t>(IntegerOfBox(parameters, &TRunParameters::RandSeed));
  run.Arena = TArena::LoadFromFile(parameters.ArenaFileName);
  run.Prototype = TRobot::Create();
  run.Prototype->LoadFromFile(parameters.RobotFileName);

  run.SimulationParameters = SimulationParametersOf(parameters);

  const int degree = IntegerOfBox(parameters, &TRunParameters::PolynomialDegree);
  const double range = CoefficientRangeOf(parameters);
  const int size = PopulationSizeOf(parameters);

  run.EA = std::make_unique<TEA>();
  TEAParameters& ea = run.EA->Parameters;
  ea.TournamentSize = TournamentSizeOf(parameters);
  ea.TournamentSelectionProbability =
      ProbabilityOf(parameters, &TRunParameters::TournamentSelectionProbability);
  ea.CrossoverProbability = ProbabilityOf(parameters, &TRunParameters::CrossoverProbability);
  ea.MutationParameters.ParametricMutationRate =
      ProbabilityOf(parameters, &TRunParameters::ParametricMutationRate);
  ea.MutationParameters.CoefficientRange = range;

  FillPopulation(run, parameters, size, degree, range);
  return run;
}

}  // namespace vantu
