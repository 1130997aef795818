#include "brain/LirraBrainGenes.h"

#include "brain/MutationParameters.h"
#include "foundations/Random.h"

namespace vantu {

TLirraGene::TLirraGene(std::unique_ptr<TPolynomial> polynomial)
    : Polynomial(std::move(polynomial)) {}

TLirraGene::TLirraGene(const TLirraGene& source)
    : TGene(source), Polynomial(TPolynomial::CreateCopy(*source.Polynomial)) {}

std::unique_ptr<TLirraGene> TLirraGene::Create(int numberOfVariables, int degree,
                                               double coefficientRange, TRandom& random) {
  return std::make_unique<TLirraGene>(
      TPolynomial::CreateRandom(numberOfVariables, degree, coefficientRange, random));
}

std::unique_ptr<TLirraGene> TLirraGene::CreateCopy(const TLirraGene& source) {
  return std::make_unique<TLirraGene>(source);
}

std::unique_ptr<TGene> TLirraGene::Copy() const { return CreateCopy(*this); }

void TLirraGene::Mutate(const TMutationParameters& parameters, TRandom& random) {
  TGene::Mutate(parameters, random);
  const double range = parameters.CoefficientRange;
  for (int t = 1; t <= Polynomial->Terms.Count(); ++t) {
    if (random.Next() < parameters.ParametricMutationRate) {
      Polynomial->Terms.SetCoefficient(t, random.Next() * (2.0 * range) - range);
    }
  }
  Polynomial->ToText();
}

}  // namespace vantu
