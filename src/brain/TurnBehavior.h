#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "brain/Behaviors.h"

namespace vantu {

// Sends fixed outputs to the left and the right motor.
class TTurnBehavior : public TCloneable<TTurnBehavior, TMotorBehavior> {
public:
  double LeftMotorOutput = 0.0;
  double RightMotorOutput = 0.0;

  TTurnBehavior();

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Does not advance ActivationTime.
  void Step(double timeStep, TRandom& random) override;
};

}  // namespace vantu
