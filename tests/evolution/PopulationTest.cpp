#include "evolution/Population.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TestAgents.h"
#include "foundations/Assertion.h"

namespace vantu {
namespace {

using testing::Fill;
using testing::Labels;
using testing::Names;
using testing::TTestAgent;

TEST(PopulationTest, AddIndividualKeepsACopyAndTheCallerKeepsTheAgent) {
  TPopulation population;
  TTestAgent agent("A", 4.0, {1, 2});
  population.AddIndividual(agent);
  agent.Fitness = 9.0;
  agent.Genome.Clear();

  ASSERT_EQ(population.Count(), 1);
  EXPECT_EQ(population.GetIndividual(1).Name, "A");
  EXPECT_EQ(population.GetIndividual(1).Fitness, 4.0);
  EXPECT_EQ(Labels(population.GetIndividual(1)), (std::vector<int>{1, 2}));
}

TEST(PopulationTest, CreateCopyCopiesEveryIndividualInOrder) {
  TPopulation source;
  Fill(source, {1.0, 2.0, 3.0}, 2);
  const auto copy = TPopulation::CreateCopy(source);
  source.GetIndividual(2).Genome.Clear();
  source.GetIndividual(2).Fitness = -1.0;

  EXPECT_EQ(Names(*copy), (std::vector<std::string>{"A1", "A2", "A3"}));
  EXPECT_EQ(copy->GetIndividual(2).Fitness, 2.0);
  EXPECT_EQ(Labels(copy->GetIndividual(2)), (std::vector<int>{21, 22}));
}

TEST(PopulationTest, SetIndividualReplacesTheIndividualAtItsIndex) {
  TPopulation population;
  Fill(population, {1.0, 2.0});
  population.SetIndividual(2, std::make_unique<TTestAgent>("B", 7.0, std::vector<int>{5}));

  EXPECT_EQ(Names(population), (std::vector<std::string>{"A1", "B"}));
  EXPECT_EQ(population.GetMaximumFitness(), 7.0);
}

TEST(PopulationTest, IndicesOutsideThePopulationAndEmptyAgentsAreRefused) {
  TPopulation population;
  Fill(population, {1.0, 2.0});
  const auto agent = [] { return std::make_unique<TTestAgent>("B", 0.0, std::vector<int>{}); };
  EXPECT_THROW(population.GetIndividual(0), EAssertionFailed);
  EXPECT_THROW(population.GetIndividual(3), EAssertionFailed);
  EXPECT_THROW(population.SetIndividual(0, agent()), EAssertionFailed);
  EXPECT_THROW(population.SetIndividual(3, agent()), EAssertionFailed);
  EXPECT_THROW(population.SetIndividual(1, nullptr), EAssertionFailed);
  EXPECT_THROW(population.AddIndividual(std::unique_ptr<TAgent>()), EAssertionFailed);
  EXPECT_EQ(Names(population), (std::vector<std::string>{"A1", "A2"}));
}

TEST(PopulationTest, StatisticsAndTheFirstOfEqualsWin) {
  struct TCase {
    std::vector<double> Fitness;
    double Average, Maximum, Minimum;
    int Best, Worst, SecondWorst;
  };
  const TCase cases[] = {
      {{3.0, 1.0, 3.0, 2.0}, 2.25, 3.0, 1.0, 1, 2, 4},
      {{4.0, 4.0, 4.0}, 4.0, 4.0, 4.0, 1, 1, 2},
      {{1.0, 1.0, 2.0}, 4.0 / 3.0, 2.0, 1.0, 3, 1, 2},
      {{2.0, 1.0, 1.0}, 4.0 / 3.0, 2.0, 1.0, 1, 2, 3},
      {{-1.0, 5.0, -3.0, -2.0, -3.0}, -0.8, 5.0, -3.0, 2, 3, 5},
      {{6.0, 2.0}, 4.0, 6.0, 2.0, 1, 2, 1},
      {{5.0}, 5.0, 5.0, 5.0, 1, 1, 0},
  };
  for (const TCase& c : cases) {
    TPopulation population;
    Fill(population, c.Fitness);
    SCOPED_TRACE(::testing::PrintToString(c.Fitness));
    EXPECT_DOUBLE_EQ(population.GetAverageFitness(), c.Average);
    EXPECT_EQ(population.GetMaximumFitness(), c.Maximum);
    EXPECT_EQ(population.GetMinimumFitness(), c.Minimum);
    EXPECT_EQ(&population.GetBestIndividual(), &population.GetIndividual(c.Best));
    EXPECT_EQ(population.IndexOfWorst(), c.Worst);
    EXPECT_EQ(population.IndexOfSecondWorst(), c.SecondWorst);
  }
}

TEST(PopulationTest, RankCountsTheStrictlyLowerFitnessValues) {
  struct TCase {
    std::vector<double> Fitness;
    std::vector<double> Ranks;
  };
  const TCase cases[] = {
      {{3.0, 1.0, 3.0, 2.0}, {3.0, 1.0, 3.0, 2.0}},
      {{7.0, 7.0, 7.0}, {1.0, 1.0, 1.0}},
      {{-5.0, 10.0, 0.5}, {1.0, 3.0, 2.0}},
  };
  for (const TCase& c : cases) {
    TPopulation population;
    Fill(population, c.Fitness);
    population.AssignRanks();
    std::vector<double> ranks;
    for (int i = 1; i <= population.Count(); ++i) ranks.push_back(population.GetIndividual(i).Rank);
    EXPECT_EQ(ranks, c.Ranks);
  }
}

TEST(PopulationTest, AnEmptyPopulationHasNoStatisticsAndNoBestIndividual) {
  TPopulation population;
  EXPECT_TRUE(std::isnan(population.GetAverageFitness()));
  EXPECT_TRUE(std::isnan(population.GetMaximumFitness()));
  EXPECT_TRUE(std::isnan(population.GetMinimumFitness()));
  EXPECT_EQ(population.IndexOfWorst(), 0);
  EXPECT_EQ(population.IndexOfSecondWorst(), 0);
  EXPECT_THROW(population.GetBestIndividual(), EAssertionFailed);
  population.AssignRanks();
}

}  // namespace
}  // namespace vantu
