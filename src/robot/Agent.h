#pragma once

#include <memory>

#include "definitions/DododozarObjects.h"
#include "evolution/Genome.h"

namespace vantu {

class TArena;
class TMutationParameters;

// What the evolutionary algorithm works on: something with a fitness, a rank and a genome
// that can copy itself, take its genome, prepare for a simulation, move and mutate.
class TAgent : public TDododozarObject {
public:
  double Fitness = 0.0;  // result of the last simulation
  double Rank = 0.0;     // rank within the population; not copied
  TGenome Genome;

  ~TAgent() override = default;
  TAgent& operator=(const TAgent&) = delete;

  virtual std::unique_ptr<TAgent> Copy() const = 0;
  // Writes the genome into the agent's controller.
  virtual void ApplyGenome() = 0;
  // Brings the agent to its start state.
  virtual void PrepareForSimulation() = 0;
  virtual void Move(const TArena& arena, double timeStep) = 0;
  virtual void Mutate(const TMutationParameters& parameters) = 0;

protected:
  TAgent() = default;
  // Name, a deep copy of the genome, and the fitness.
  TAgent(const TAgent& source);
};

}  // namespace vantu
