#pragma once

#include "simulation/RobotSimulation.h"

namespace vantu {

// The trial the program uses: an empty battery also ends it, and the fitness is the time the
// first top-level behavior of the brain was in control.
class TVantuRobotSimulation : public TRobotSimulation {
public:
  void CheckTermination() override;
  void EndSimulation() override;
};

}  // namespace vantu
