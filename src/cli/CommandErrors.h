#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vantu {

// A command used in a way it cannot serve; its message is shown as it stands.
class ECommandError : public std::runtime_error {
public:
  explicit ECommandError(const std::string& message) : std::runtime_error(message) {}
};

// Runs a command's work: 0 when it finishes, 1 with the error's message on err when it throws.
int RunReportingErrors(std::ostream& err, const std::function<void()>& work);

}  // namespace vantu
