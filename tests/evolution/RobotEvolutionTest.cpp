#include <gtest/gtest.h>

#include <vector>

#include "evolution/EA.h"
#include "brain/LirraBrainGenes.h"
#include "foundations/Random.h"
#include "agent/Robot.h"

namespace vantu {
namespace {

std::vector<double> Coefficients(const TAgent& agent) {
  std::vector<double> coefficients;
  for (int g = 1; g <= agent.Genome.GetNumberOfGenes(); ++g) {
    const TPolynomial& polynomial =
        *dynamic_cast<const TLirraGene&>(agent.Genome.GetGene(g)).Polynomial;
    for (int t = 1; t <= polynomial.Terms.Count(); ++t) {
      coefficients.push_back(polynomial.Terms.Item(t).Coefficient);
    }
  }
  return coefficients;
}

// Whole robots with polynomial genes: the elite survives bit for bit while every other
// individual, with every coefficient mutated, is a robot that still takes its genome.
TEST(RobotEvolutionTest, RobotsEvolveAndTheEliteKeepsItsGenome) {
  TRandom random;
  TRobot prototype;
  prototype.LoadFromFile(VANTU_TEST_DATA "/brain/Robot.txt");
  random.Seed = 511541;
  TEA ea;
  const std::vector<double> fitness = {3.0, 9.0, 1.0, 4.0, 2.0};
  for (double value : fitness) {
    prototype.Genome = TGenome();
    prototype.Brain->BuildGenome(prototype.Genome, 2, 3.0, random);
    prototype.Fitness = value;
    ea.Population->AddIndividual(prototype);
  }
  const std::vector<double> best = Coefficients(ea.Population->GetIndividual(2));
  ea.Parameters.MutationParameters.ParametricMutationRate = 1.0;
  ea.Parameters.MutationParameters.CoefficientRange = 3.0;
  ea.MakeNewGeneration(random);

  ASSERT_EQ(ea.Population->Count(), 5);
  EXPECT_EQ(Coefficients(ea.Population->GetIndividual(1)), best);
  for (int i = 2; i <= 5; ++i) {
    auto* robot = dynamic_cast<TRobot*>(&ea.Population->GetIndividual(i));
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->Genome.GetNumberOfGenes(), prototype.Genome.GetNumberOfGenes());
    EXPECT_NE(Coefficients(*robot), best);
    robot->ApplyGenome();
  }
}

}  // namespace
}  // namespace vantu
