#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "brain/Behaviors.h"

namespace vantu {

// Drives straight ahead. Of each activation only the time beyond its first 0.2 counts.
class TStraightLineNavigation : public TCloneable<TStraightLineNavigation, TMotorBehavior> {
public:
  double NavigationMotorOutput = 0.0;

  TStraightLineNavigation();

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  void Step(double timeStep, TRandom& random) override;
  void Deactivate() override;
};

}  // namespace vantu
