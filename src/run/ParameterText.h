#pragma once

#include <cstdint>
#include <string>

namespace vantu {

// Numbers typed into the run parameter boxes. Blanks around the number are allowed; the
// decimal point is '.' whatever the process locale. Errors carry the messages
// "'%s' is not a valid integer value" and "'%s' is not a valid floating point value".
std::int32_t ParseIntegerText(const std::string& text);
double ParseRealText(const std::string& text);

}  // namespace vantu
