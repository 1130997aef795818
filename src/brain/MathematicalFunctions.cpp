#include "brain/MathematicalFunctions.h"

namespace vantu {

void TMathematicalFunction::LoadFromDefinition(const TObjectDefinition&) {}

}  // namespace vantu
