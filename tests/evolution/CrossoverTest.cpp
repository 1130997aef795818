#include "evolution/Crossover.h"

#include <gtest/gtest.h>

#include "TestAgents.h"
#include "foundations/Random.h"

namespace vantu {
namespace {

using testing::Labels;
using testing::TookDraws;
using testing::TTestAgent;

TEST(CrossoverTest, WorksOnCopiesOfTheParents) {
  TRandom random;
  TTestAgent a("A", 1.0, {11, 12});
  TTestAgent b("B", 2.0, {21, 22});
  TCrossover crossover(a, b);
  a.Genome.Clear();
  b.Name = "changed";

  random.Seed = 7;
  crossover.Execute(random);
  EXPECT_EQ(Labels(*crossover.Parent1), (std::vector<int>{11, 12}));
  EXPECT_EQ(crossover.Parent2->Name, "B");
  EXPECT_NE(crossover.Child1.get(), crossover.Parent1.get());
}

TEST(CrossoverTest, OnePointWithASingleGeneLeavesEachChildItsParentsGene) {
  TRandom random;
  for (std::uint32_t seed : {0u, 7u, 511541u, 649090867u, 0xFFFFFFFFu}) {
    random.Seed = seed;
    TCrossover crossover(TTestAgent("A", 1.0, {11}), TTestAgent("B", 2.0, {21}));
    crossover.Execute(random);
    EXPECT_EQ(Labels(*crossover.Child1), (std::vector<int>{11})) << seed;
    EXPECT_EQ(Labels(*crossover.Child2), (std::vector<int>{21})) << seed;
    EXPECT_TRUE(TookDraws(random, seed, 1)) << seed;
  }
}

// From seed 7 the draws are 0.219660, 0.839060, 0.251776, 0.694963, 0.064053, ...
// One-point over five genes: k = Trunc(0.219660 * 5) + 1 = 2.
// Uniform: genes 2 and 4 (draws of 0.5 and more) change sides.
TEST(CrossoverTest, GenesComeFromTheSourcesTheDrawsPick) {
  TRandom random;
  struct TCase {
    bool Uniform;
    std::vector<int> Child1, Child2;
    int Draws;
  };
  const TCase cases[] = {
      {false, {11, 12, 23, 24, 25}, {21, 22, 13, 14, 15}, 1},
      {true, {11, 22, 13, 24, 15}, {21, 12, 23, 14, 25}, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Uniform ? "uniform" : "one-point");
    TCrossover crossover(TTestAgent("A", 1.5, {11, 12, 13, 14, 15}),
                         TTestAgent("B", 2.5, {21, 22, 23, 24, 25}));
    crossover.UniformCrossover = c.Uniform;
    random.Seed = 7;
    crossover.Execute(random);
    EXPECT_EQ(Labels(*crossover.Child1), c.Child1);
    EXPECT_EQ(Labels(*crossover.Child2), c.Child2);
    EXPECT_TRUE(TookDraws(random, 7, c.Draws));
    // Apart from the genome, each child is its own parent's copy.
    EXPECT_EQ(crossover.Child1->Name, "A");
    EXPECT_EQ(crossover.Child1->Fitness, 1.5);
    EXPECT_EQ(crossover.Child2->Name, "B");
    EXPECT_EQ(crossover.Child2->Fitness, 2.5);
  }
}

// Parents of different lengths exchange only the genes both have; each child keeps the
// length of its own parent's genome. Draws from seed 7 as above: one-point k = 1 for
// three genes of the first parent and also for two; uniform swaps the second gene only.
TEST(CrossoverTest, ParentsOfDifferentLengthsKeepTheirChildrensLengths) {
  TRandom random;
  struct TCase {
    bool Uniform;
    std::vector<int> Parent1, Parent2, Child1, Child2;
    int Draws;
  };
  const TCase cases[] = {
      {false, {11, 12, 13}, {21, 22}, {11, 22, 13}, {21, 12}, 1},
      {false, {11, 12}, {21, 22, 23}, {11, 22}, {21, 12, 23}, 1},
      {true, {11, 12, 13}, {21, 22}, {11, 22, 13}, {21, 12}, 3},
      {true, {11, 12}, {21, 22, 23}, {11, 22}, {21, 12, 23}, 2},
      {false, {}, {21}, {}, {21}, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Parent1) + ::testing::PrintToString(c.Parent2));
    TCrossover crossover(TTestAgent("A", 0.0, c.Parent1), TTestAgent("B", 0.0, c.Parent2));
    crossover.UniformCrossover = c.Uniform;
    random.Seed = 7;
    crossover.Execute(random);
    EXPECT_EQ(Labels(*crossover.Child1), c.Child1);
    EXPECT_EQ(Labels(*crossover.Child2), c.Child2);
    EXPECT_TRUE(TookDraws(random, 7, c.Draws));
  }
}

}  // namespace
}  // namespace vantu
