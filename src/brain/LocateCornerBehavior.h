#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "definitions/Link.h"
#include "brain/Behaviors.h"

namespace vantu {

class TIRDetector;

// Turns until its beacon detector sees a beacon, approaches it and stops within StopDistance.
class TLocateCornerBehavior : public TCloneable<TLocateCornerBehavior, TMotorBehavior> {
public:
  double TurnMotorOutput = 0.0;
  double ApproachMotorOutput = 0.0;
  double StopDistance = 0.0;
  bool BeaconVisible = false;
  TLink<TIRDetector> Detector;  // found by Link

  TLocateCornerBehavior();
  // Whether the beacon is in sight is per trial: a copy starts without it, so every evaluation
  // of an individual starts fresh.
  TLocateCornerBehavior(const TLocateCornerBehavior& source);

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // The detector is the beacon detector of the first state variable that reads one.
  void Link(const TSensors& sensors, const THormones& hormones) override;
  // Without a detector the behavior gives up: it deactivates itself and leaves the outputs.
  void Step(double timeStep, TRandom& random) override;
  // Counts an activation once, also when the behavior gave up before the brain switched away.
  void Deactivate() override;
};

}  // namespace vantu
