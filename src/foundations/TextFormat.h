#pragma once

#include <string>

namespace vantu {

// printf's "%.<decimals>f" with '.' as the decimal point whatever the process locale.
std::string FormatFixed(double value, int decimals);

}  // namespace vantu
