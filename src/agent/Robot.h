#pragma once

#include <memory>
#include <string>
#include <vector>

#include "agent/Agent.h"
#include "brain/Brain.h"
#include "hardware/Body.h"

namespace vantu {

// One part of a body as a check of a robot file reports it.
struct TComponentDescription {
  std::string Kind;  // "Sensor", "Motor" or "EnergySource"
  std::string Name;
  std::string ClassName;
};

// The simulated robot: a body with its hardware and a brain with its behaviors, read from a
// robot file; individuals of the population are deep copies that differ in their genome.
class TRobot : public TAgent {
public:
  std::unique_ptr<TBrain> Brain;
  std::unique_ptr<TBody> Body;

  TRobot() = default;
  ~TRobot() override;
  TRobot(const TRobot& source);

  static std::unique_ptr<TRobot> Create();
  // Shares nothing with source.
  static std::unique_ptr<TRobot> CreateCopy(const TRobot& source);
  std::unique_ptr<TAgent> Copy() const override;

  // Reads the robot file's single top-level block: its body and brain blocks. Throws
  // EAssertionFailed when the file holds other than one top-level block, ERobotError when a
  // body or a brain is missing, and the errors of the reader and of the components. The
  // robot is left unchanged when loading fails; the genome is never touched.
  void LoadFromFile(const std::string& FileName);

  // Gene k becomes the utility function of the k-th behavior in pre-order.
  void ApplyGenome() override;
  // Body back to its start, battery sensor connected, variables linked by name.
  void PrepareForSimulation() override;
  void Move(const TArena& arena, double timeStep) override;
  void Mutate(const TMutationParameters& parameters, TRandom& random) override;
  TRobot* AsRobot() override { return this; }

  // The behavior tree, one line per behavior (utility function and name, indented by level).
  std::vector<std::string> DescribeBrain() const;
  // The body's sensors and motors in file order, then its energy source.
  std::vector<TComponentDescription> DescribeHardware() const;

private:
  TBody& RequireBody() const;
  TBrain& RequireBrain() const;
};

// Registers the agent and robot classes with the class registry.
void RegisterRobotClasses();
// Registers every component class of the system, once per process however often it is called.
void RegisterComponentClasses();

}  // namespace vantu
