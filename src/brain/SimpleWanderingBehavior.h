#pragma once

#include <memory>

#include "brain/Behaviors.h"

namespace vantu {

// Drives straight and, when the middle reading of its input sensor comes closer than MinDist,
// turns in a randomly drawn direction until the reading exceeds NavDist again.
class TSimpleWanderingBehavior : public TMotorBehavior {
public:
  double MinDist = 0.0;
  double NavDist = 0.0;
  double TurnMotorOutput = 0.0;
  double NavigationMotorOutput = 0.0;
  double Reading = 0.0;
  bool Turning = false;

  TSimpleWanderingBehavior();
  TSimpleWanderingBehavior(const TSimpleWanderingBehavior& source);
  static std::unique_ptr<TSimpleWanderingBehavior> Create();
  static std::unique_ptr<TSimpleWanderingBehavior> CreateCopy(
      const TSimpleWanderingBehavior& source);
  std::unique_ptr<TBehavior> Copy() const override;

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Without a middle reading the outputs stay as they are.
  void Step(double timeStep, TRandom& random) override;
};

}  // namespace vantu
