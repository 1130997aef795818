/*
 * Tests genes that hold a polynomial and the genome that owns a list of them: copying, indexing
 * and mutation. Mutation takes its chances from a generator whose seed can be read and set, so a
 * test can make the same draws itself and compare results exactly. A genome copies a gene given by
 * reference and takes over one given by pointer.
 */
#include "brain/Genome.h"

#include <gtest/gtest.h>

#include <vector>

#include "brain/LirraBrainGenes.h"
#include "brain/MutationParameters.h"
#include "foundations/Assertion.h"
#include "foundations/Random.h"

namespace vantu {
namespace {

std::vector<double> Coefficients(const TLirraGene& gene) {
  std::vector<double> coefficients;
  for (int t = 1; t <= gene.Polynomial->Terms.Count(); ++t) {
    coefficients.push_back(gene.Polynomial->Terms.Item(t).Coefficient);
  }
  return coefficients;
}

// The expected values come from replaying the draws. A term costs one draw to decide and a second
// one if it is replaced, so the 6 terms here take 6 draws at rate 0 and 12 at rate 1.
TEST(GenomeTest, MutationDrawsOncePerTermAndAgainForEachReplacement) {
  TRandom random;
  for (double rate : {0.0, 0.5, 1.0}) {
    SCOPED_TRACE(rate);
    random.Seed = 4242;
    auto gene = TLirraGene::Create(2, 2, 3.0, random);
    const std::vector<double> before = Coefficients(*gene);
    TMutationParameters parameters;
    parameters.ParametricMutationRate = rate;
    parameters.CoefficientRange = 0.5;

    // Taken after the gene is created, since creating it draws as well.
    const std::uint32_t seed = random.Seed;
    std::vector<double> expected;
    for (double coefficient : before) {
      // A new coefficient is drawn from -range up to range: with 0.5, a draw of 0.75 becomes 0.25.
      expected.push_back(random.Next() < rate ? random.Next() * 1.0 - 0.5 : coefficient);
    }
    const std::uint32_t seedAfter = random.Seed;

    random.Seed = seed;
    gene->Mutate(parameters, random);
    EXPECT_EQ(Coefficients(*gene), expected);
    EXPECT_EQ(random.Seed, seedAfter);
    // The stored text must follow the new coefficients. It is rebuilt on a copy, so the check
    // cannot itself bring the gene up to date.
    EXPECT_EQ(gene->Polynomial->Text, TPolynomial::CreateCopy(*gene->Polynomial)->ToText());
    if (rate == 0.0) {
      EXPECT_EQ(Coefficients(*gene), before);
    }
    if (rate == 1.0) {
      for (double coefficient : Coefficients(*gene)) {
        EXPECT_GE(coefficient, -0.5);
        EXPECT_LT(coefficient, 0.5);
      }
    }
  }
}

TEST(GenomeTest, CopiesAreDeep) {
  TRandom random;
  random.Seed = 1;
  auto gene = TLirraGene::Create(1, 1, 1.0, random);
  TGenome genome;
  genome.AddGene(*gene);
  // Changes the gene that was added; the one in the genome must not follow.
  gene->Polynomial->Terms.SetCoefficient(1, 42.0);
  auto& kept = dynamic_cast<TLirraGene&>(genome.GetGene(1));
  EXPECT_NE(kept.Polynomial->Terms.Item(1).Coefficient, 42.0);

  const TGenome copy(genome);
  TMutationParameters always;
  // At rate 1 all coefficients are redrawn, so a copy that shared its polynomial would change
  // along with the genome.
  always.ParametricMutationRate = 1.0;
  genome.Mutate(always, random);
  const auto& copied = dynamic_cast<const TLirraGene&>(copy.GetGene(1));
  EXPECT_NE(Coefficients(copied), Coefficients(kept));
  EXPECT_NE(copied.Polynomial.get(), kept.Polynomial.get());
}

// Plain and polynomial genes can be mixed, and each keeps its class. With two genes, 0 and 3 are
// the nearest invalid indices.
TEST(GenomeTest, GenesAreAddressedFromOne) {
  TRandom random;
  TGenome genome;
  genome.AddGene(std::make_unique<TGene>());
  genome.AddGene(TLirraGene::Create(0, 1, 1.0, random));
  EXPECT_EQ(genome.GetNumberOfGenes(), 2);
  EXPECT_NE(dynamic_cast<TLirraGene*>(&genome.GetGene(2)), nullptr);
  EXPECT_THROW(genome.GetGene(0), EAssertionFailed);
  EXPECT_THROW(genome.GetGene(3), EAssertionFailed);
  genome.Clear();
  EXPECT_EQ(genome.GetNumberOfGenes(), 0);
}

TEST(GenomeTest, MutationParametersStartAtTheirDefaults) {
  TMutationParameters parameters;
  // Moved away from its default, so that the value 0.02 must come from Reset.
  parameters.ParametricMutationRate = 0.5;
  parameters.Reset();
  EXPECT_EQ(parameters.ParametricMutationRate, 0.02);
  EXPECT_EQ(parameters.CoefficientRange, 1.0);
}

}  // namespace
}  // namespace vantu
