#pragma once

#include <memory>

#include "brain/Behaviors.h"

namespace vantu {

// Sends fixed outputs to the left and the right motor.
class TTurnBehavior : public TMotorBehavior {
public:
  double LeftMotorOutput = 0.0;
  double RightMotorOutput = 0.0;

  TTurnBehavior();
  TTurnBehavior(const TTurnBehavior& source);
  static std::unique_ptr<TTurnBehavior> Create();
  static std::unique_ptr<TTurnBehavior> CreateCopy(const TTurnBehavior& source);
  std::unique_ptr<TBehavior> Copy() const override;

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Does not advance ActivationTime.
  void Step(double timeStep, TRandom& random) override;
};

}  // namespace vantu
