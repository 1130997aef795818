#pragma once

#include <stdexcept>
#include <string>

namespace vantu {

// An arena object that cannot be drawn; the message names the object.
class ESceneError : public std::runtime_error {
public:
  explicit ESceneError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vantu
