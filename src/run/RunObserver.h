#pragma once

#include <string>

#include "run/RunState.h"

namespace vantu {

class TRobot;

// What a window or the command line is told while a run proceeds. Every hook may serve
// pending user events, and so may call back into the controller (Pause, for instance).
class TRunObserver {
public:
  virtual ~TRunObserver() = default;

  // After every simulation step of an evaluation. A replay reports its steps through
  // ReplayStepped instead, where a window paces them and serves its events.
  virtual void ServeEvents() {}
  virtual void StateChanged(TRunState /*state*/, const std::string& /*statusText*/) {}
  virtual void IndividualStarted(int /*generation*/, int /*individual*/, int /*populationSize*/) {}
  virtual void IndividualEvaluated(int /*generation*/, int /*individual*/, double /*fitness*/) {}
  virtual void BestFitnessChanged(double /*bestFitness*/) {}
  virtual void GenerationEvaluated(int /*generation*/, double /*maximumFitness*/,
                                   double /*averageFitness*/) {}
  // The replayed copy of the best robot, before its first step and after its last.
  virtual void ReplayStarted(const TRobot& /*robot*/) {}
  virtual void ReplayFinished(const TRobot& /*robot*/) {}
  // One replay step has been taken; time is the simulated time at the start of the step.
  virtual void ReplayStepped(double /*time*/, const TRobot& /*robot*/,
                             const std::string& /*activeBehavior*/) {}
  // Something the user should know that does not stop the run: an arena without objects, a
  // run directory that had to take another name.
  virtual void Remark(const std::string& /*text*/) {}
};

}  // namespace vantu
