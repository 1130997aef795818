#pragma once

#include <cstdint>

#include "brain/MutationParameters.h"

namespace vantu {

enum TSelectionMethod : std::uint8_t { smTournament = 0, smRouletteWheel = 1 };

// The settings of the evolutionary algorithm. A run sets the tournament, crossover and
// mutation settings and leaves the rest at their defaults.
class TEAParameters {
public:
  TSelectionMethod SelectionMethod = smTournament;
  int TournamentSize = 0;                       // contestants per tournament
  double TournamentSelectionProbability = 0.0;  // chance that a tournament returns its best
  bool UseRankFitness = false;                  // roulette wheel on ranks, not raw fitness
  bool Elitism = false;                         // the best enters the next generation unchanged
  bool SteadyState = false;                     // replace only the two worst per step
  double CrossoverProbability = 0.0;            // chance that a selected pair is recombined
  bool UniformCrossover = false;
  TMutationParameters MutationParameters;

  TEAParameters() { Reset(); }
  // Restores the defaults, those of MutationParameters included.
  void Reset();
};

}  // namespace vantu
