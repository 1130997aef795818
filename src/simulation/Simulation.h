#pragma once

namespace vantu {

class TAgent;

class TSimulationParameters {
public:
  virtual ~TSimulationParameters() = default;
};

// The run's time settings, shared by every trial and every replay of a run.
class TRobotSimulationParameters : public TSimulationParameters {
public:
  double MaximumSimulationTime = 0.0;  // seconds
  double TimeStep = 0.0;               // seconds
};

// One trial of one agent. A simulation refers to its agent and owns nothing of the world.
class TSimulation {
public:
  virtual ~TSimulation() = default;

  TAgent* Agent = nullptr;

  virtual void Reset() {}
  virtual void SetParameters(const TSimulationParameters& /*parameters*/) {}
  virtual void Run() = 0;
  void SetAgent(TAgent* agent) { Agent = agent; }
};

}  // namespace vantu
