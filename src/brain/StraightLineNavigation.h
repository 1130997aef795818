#pragma once

#include <memory>

#include "brain/Behaviors.h"

namespace vantu {

// Drives straight ahead. Of each activation only the time beyond its first 0.2 counts.
class TStraightLineNavigation : public TMotorBehavior {
public:
  double NavigationMotorOutput = 0.0;

  TStraightLineNavigation();
  TStraightLineNavigation(const TStraightLineNavigation& source);
  static std::unique_ptr<TStraightLineNavigation> Create();
  static std::unique_ptr<TStraightLineNavigation> CreateCopy(const TStraightLineNavigation& source);
  std::unique_ptr<TBehavior> Copy() const override;

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  void Step(double timeStep, TRandom& random) override;
  void Deactivate() override;
};

}  // namespace vantu
