#pragma once

#include <memory>

#include "brain/Polynomial.h"
#include "brain/Genome.h"

namespace vantu {

// A gene that carries one behavior's utility polynomial.
class TLirraGene : public TGene {
public:
  std::unique_ptr<TPolynomial> Polynomial;

  explicit TLirraGene(std::unique_ptr<TPolynomial> polynomial);
  TLirraGene(const TLirraGene& source);

  // A random polynomial of the given degree over numberOfVariables variables.
  static std::unique_ptr<TLirraGene> Create(int numberOfVariables, int degree,
                                            double coefficientRange, TRandom& random);
  static std::unique_ptr<TLirraGene> CreateCopy(const TLirraGene& source);
  std::unique_ptr<TGene> Copy() const override;

  // Each term in order draws once; below the rate its coefficient is replaced by a second
  // draw from [-CoefficientRange, CoefficientRange). The text is rendered again.
  void Mutate(const TMutationParameters& parameters, TRandom& random) override;
};

}  // namespace vantu
