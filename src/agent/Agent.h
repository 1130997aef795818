#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "brain/Genome.h"
#include "definitions/DododozarObjects.h"

namespace vantu {

class TArena;
class TMutationParameters;
class TRandom;
class TRobot;

// A robot file that does not make a whole robot, or an agent asked for what it cannot do.
class ERobotError : public std::runtime_error {
public:
  explicit ERobotError(const std::string& message) : std::runtime_error(message) {}
};

// What the evolutionary algorithm works on: something with a fitness, a rank and a genome
// that can copy itself, take its genome, prepare for a simulation, move and mutate. A plain
// TAgent can do none of the last four (they throw ERobotError); it is registered so that a
// robot file may name it in a block the robot discards.
class TAgent : public TDododozarObject {
public:
  double Fitness = 0.0;  // result of the last simulation
  double Rank = 0.0;     // rank within the population; not copied
  TGenome Genome;

  TAgent() = default;
  ~TAgent() override = default;
  // Name, a deep copy of the genome, and the fitness.
  TAgent(const TAgent& source);
  TAgent& operator=(const TAgent&) = delete;

  static std::unique_ptr<TAgent> Create();
  virtual std::unique_ptr<TAgent> Copy() const;
  // Writes the genome into the agent's controller.
  virtual void ApplyGenome();
  // Brings the agent to its start state.
  virtual void PrepareForSimulation();
  virtual void Move(const TArena& arena, double timeStep);
  virtual void Mutate(const TMutationParameters& parameters, TRandom& random);
  // The agent as a robot, if it is one; a simulation asks at every step.
  virtual TRobot* AsRobot() { return nullptr; }
};

}  // namespace vantu
