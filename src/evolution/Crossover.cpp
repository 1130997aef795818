#include "evolution/Crossover.h"

#include <algorithm>

namespace vantu {

TCrossover::TCrossover(const TAgent& parentA, const TAgent& parentB)
    : Parent1(parentA.Copy()), Parent2(parentB.Copy()) {}

bool TCrossover::GeneChangesSides(int index, int crossoverPoint, TRandom& random) const {
  if (UniformCrossover) return random.Next() >= 0.5;
  return index > crossoverPoint;
}

void TCrossover::Execute(TRandom& random) {
  Child1 = Parent1->Copy();
  Child2 = Parent2->Copy();
  Child1->Genome.Clear();
  Child2->Genome.Clear();

  const TGenome& genome1 = Parent1->Genome;
  const TGenome& genome2 = Parent2->Genome;
  const int count1 = genome1.GetNumberOfGenes();
  const int count2 = genome2.GetNumberOfGenes();
  const int crossoverPoint = UniformCrossover ? 0 : static_cast<int>(random.Next() * count1) + 1;

  for (int i = 1; i <= std::max(count1, count2); ++i) {
    const bool changesSides = i <= count1 && GeneChangesSides(i, crossoverPoint, random);
    const bool swap = changesSides && i <= count2;
    if (i <= count1) Child1->Genome.AddGene((swap ? genome2 : genome1).GetGene(i));
    if (i <= count2) Child2->Genome.AddGene((swap ? genome1 : genome2).GetGene(i));
  }
}

}  // namespace vantu
