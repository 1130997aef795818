#pragma once

#include <stdexcept>
#include <string>

namespace vantu {

// A brain block of a robot file that cannot make a working brain.
class EBrainDefinitionError : public std::runtime_error {
public:
  explicit EBrainDefinitionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vantu
