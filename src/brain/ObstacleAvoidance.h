#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "brain/Behaviors.h"

namespace vantu {

// Turns on the spot, always the same way, while the nearest reading of its input sensor is
// closer than MinDist; stops otherwise. Sets the hormone of state variable 2 while active.
class TObstacleAvoidance : public TCloneable<TObstacleAvoidance, TMotorBehavior> {
public:
  double MinDist = 0.0;
  double TurnMotorOutput = 0.0;

  TObstacleAvoidance();

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Reads one row of readings; without it the outputs stay as they are.
  void Step(double timeStep, TRandom& random) override;

protected:
  THormoneSlot HormoneSlot() const override { return THormoneSlot::AvoidanceAndEnergy; }
};

}  // namespace vantu
