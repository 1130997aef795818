#pragma once

#include <memory>

#include "foundations/Random.h"
#include "simulation/Simulation.h"

namespace vantu {

class TArena;
class TEA;
class TRobot;
struct TRunParameters;

// Everything a run is made of once its boxes have been parsed and its files loaded.
struct TInitializedRun {
  std::unique_ptr<TArena> Arena;
  std::unique_ptr<TRobot> Prototype;
  TRobotSimulationParameters SimulationParameters;
  std::unique_ptr<TEA> EA;
  // The run's own random source: seeded first, then drawn by the genomes and the EA.
  TRandom Random;
  int PopulationSize = 0;
  int PolynomialDegree = 0;

  TInitializedRun();
  TInitializedRun(TInitializedRun&&) noexcept;
  TInitializedRun& operator=(TInitializedRun&&) noexcept;
  ~TInitializedRun();
};

// Reads the boxes in their fixed order, each step complete before the next box is read: the
// seed first, so that every genome drawn afterwards follows from it. Throws the error of the
// first step that fails; values a run cannot work with are refused with a clear message.
TInitializedRun InitializeRun(const TRunParameters& parameters);
// The same without the population: the EA's population stays empty, nothing is drawn.
TInitializedRun LoadRun(const TRunParameters& parameters);

}  // namespace vantu
