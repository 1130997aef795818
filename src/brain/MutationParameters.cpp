#include "brain/MutationParameters.h"

namespace vantu {

void TMutationParameters::Reset() {
  ParametricMutationRate = 0.02;
  CoefficientRange = 1.0;
}

}  // namespace vantu
