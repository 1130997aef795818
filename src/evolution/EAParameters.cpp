#include "evolution/EAParameters.h"

namespace vantu {

void TEAParameters::Reset() {
  SelectionMethod = smTournament;
  TournamentSize = 5;
  TournamentSelectionProbability = 0.75;
  UseRankFitness = true;
  Elitism = true;
  SteadyState = false;
  CrossoverProbability = 0.8;
  UniformCrossover = false;
  MutationParameters.Reset();
}

}  // namespace vantu
