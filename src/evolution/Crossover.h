#pragma once

#include <memory>

#include "foundations/Random.h"
#include "agent/Agent.h"

namespace vantu {

// Recombines two parents into two children by handing whole genes over, never parts of one.
// The children are copies of their parents (brain, body, name, fitness) with new genomes.
class TCrossover {
public:
  std::unique_ptr<TAgent> Parent1;  // copies of the parents, owned
  std::unique_ptr<TAgent> Parent2;
  std::unique_ptr<TAgent> Child1;  // set by Execute
  std::unique_ptr<TAgent> Child2;
  bool UniformCrossover = false;

  // The parents stay with the caller.
  TCrossover(const TAgent& parentA, const TAgent& parentB);

  // One-point: one draw k in 1..n (n genes of Parent1); genes after k change sides.
  // Uniform: one draw per gene of Parent1; a draw of 0.5 or more makes that gene change sides.
  // A gene that only one parent has, when the genomes differ in length, stays with that
  // parent's child, so every child keeps the length its own brain expects.
  void Execute(TRandom& random);

private:
  bool GeneChangesSides(int index, int crossoverPoint, TRandom& random) const;
};

}  // namespace vantu
