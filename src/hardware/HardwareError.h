#pragma once

#include <stdexcept>
#include <string>

namespace vantu {

// A body, motor, battery or sensor block that cannot make a working component.
class ERobotHardwareError : public std::runtime_error {
public:
  explicit ERobotHardwareError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vantu
