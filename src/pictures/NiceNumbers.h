#pragma once

namespace vantu {

// The largest of 1, 2 or 5 times a power of ten that is not above Target, for tick steps and
// scale bars; 1 for a target that is not a positive finite number.
double NiceStep(double Target);

}  // namespace vantu
