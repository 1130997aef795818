#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "brain/Behaviors.h"

namespace vantu {

// Drives straight and, when the middle reading of its input sensor comes closer than MinDist,
// turns in a randomly drawn direction until the reading exceeds NavDist again.
class TSimpleWanderingBehavior : public TCloneable<TSimpleWanderingBehavior, TMotorBehavior> {
public:
  double MinDist = 0.0;
  double NavDist = 0.0;
  double TurnMotorOutput = 0.0;
  double NavigationMotorOutput = 0.0;
  double Reading = 0.0;
  bool Turning = false;

  TSimpleWanderingBehavior();
  // The last reading and the turning state are per trial: a copy starts going straight.
  TSimpleWanderingBehavior(const TSimpleWanderingBehavior& source);

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Without a middle reading the outputs stay as they are.
  void Step(double timeStep, TRandom& random) override;
};

}  // namespace vantu
