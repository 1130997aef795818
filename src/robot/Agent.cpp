#include "robot/Agent.h"

namespace vantu {

TAgent::TAgent(const TAgent& source)
    : TDododozarObject(source), Fitness(source.Fitness), Genome(source.Genome) {}

}  // namespace vantu
