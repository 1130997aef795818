#pragma once

#include <stdexcept>

namespace vantu {

// A broken precondition of the system's own rules; carries the message "Assertion failure".
class EAssertionFailed : public std::runtime_error {
public:
  EAssertionFailed() : std::runtime_error("Assertion failure") {}
};

inline void Assert(bool condition) {
  if (!condition) throw EAssertionFailed();
}

}  // namespace vantu
