#include "run/RunInitialization.h"

#include <stdexcept>
#include <string>

#include "arena/Arena.h"
#include "definitions/TextConversion.h"
#include "evolution/EA.h"
#include "robot/Robot.h"
#include "run/RunParameters.h"

namespace vantu {

TInitializedRun::TInitializedRun() = default;
TInitializedRun::TInitializedRun(TInitializedRun&&) noexcept = default;
TInitializedRun& TInitializedRun::operator=(TInitializedRun&&) noexcept = default;
TInitializedRun::~TInitializedRun() = default;

namespace {

std::int32_t AtLeastOne(const std::string& text, const char* what) {
  const std::int32_t value = TextToInteger32(text);
  if (value < 1) {
    throw std::runtime_error(std::string(what) + " must be at least 1, not '" + text + "'");
  }
  return value;
}

double Positive(const std::string& text, const char* what) {
  const double value = TextToReal(text);
  if (!(value > 0.0)) {
    throw std::runtime_error(std::string(what) + " must be greater than 0, not '" + text + "'");
  }
  return value;
}

void FillPopulation(TInitializedRun& run, int size, int degree, double range) {
  TRobot& prototype = *run.Prototype;
  for (int i = 1; i <= size; ++i) {
    prototype.Genome = TGenome();
    prototype.Brain->BuildGenome(prototype.Genome, degree, range, run.Random);
    run.EA->Population->AddIndividual(prototype);
  }
}

}  // namespace

TInitializedRun InitializeRun(const TRunParameters& parameters) {
  TInitializedRun run;
  run.Random.Seed = static_cast<std::uint32_t>(TextToInteger32(parameters.RandSeed));
  run.Arena = TArena::LoadFromFile(parameters.ArenaFileName);
  run.Prototype = TRobot::Create();
  run.Prototype->LoadFromFile(parameters.RobotFileName);

  run.SimulationParameters.MaximumSimulationTime = TextToReal(parameters.MaximumSimulationTime);
  run.SimulationParameters.TimeStep = Positive(parameters.TimeStep, "Time step");

  const int degree = TextToInteger32(parameters.PolynomialDegree);
  const double range = TextToReal(parameters.CoefficientRange);
  const int size = AtLeastOne(parameters.PopulationSize, "Population size");

  run.EA = std::make_unique<TEA>();
  TEAParameters& ea = run.EA->Parameters;
  ea.TournamentSize = AtLeastOne(parameters.TournamentSize, "Tournament size");
  ea.TournamentSelectionProbability = TextToReal(parameters.TournamentSelectionProbability);
  ea.CrossoverProbability = TextToReal(parameters.CrossoverProbability);
  ea.MutationParameters.ParametricMutationRate = TextToReal(parameters.ParametricMutationRate);
  ea.MutationParameters.CoefficientRange = range;

  FillPopulation(run, size, degree, range);
  return run;
}

}  // namespace vantu
