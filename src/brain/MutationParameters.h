#pragma once

namespace vantu {

// How strongly a genome is mutated: the chance that one coefficient is replaced, and the
// range its replacement is drawn from.
class TMutationParameters {
public:
  double ParametricMutationRate = 0.0;
  double CoefficientRange = 0.0;

  TMutationParameters() { Reset(); }
  void Reset();
};

}  // namespace vantu
