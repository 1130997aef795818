#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantu {

// A broken precondition of the system's own rules. The message starts with "Assertion failure";
// Assert adds the condition and where it was checked, so a report from a user points at the line.
class EAssertionFailed : public std::runtime_error {
public:
  EAssertionFailed() : std::runtime_error("Assertion failure") {}
  explicit EAssertionFailed(const std::string& detail)
      : std::runtime_error("Assertion failure: " + detail) {}
};

namespace assertion {

// The path from the source folder on, so messages do not depend on where the tree was built.
constexpr std::string_view SourcePath(std::string_view path) {
  const auto start = path.rfind("src/");
  return start == std::string_view::npos ? path : path.substr(start + 4);
}

[[noreturn]] inline void Fail(const char* condition, const std::source_location& where) {
  throw EAssertionFailed(std::string(condition) + " (" + std::string(SourcePath(where.file_name())) +
                         ":" + std::to_string(where.line()) + ")");
}

}  // namespace assertion
}  // namespace vantu

// A macro only to capture the condition's text; the check itself is an ordinary call.
#define Assert(condition)                                                                       \
  ((condition) ? static_cast<void>(0)                                                           \
               : ::vantu::assertion::Fail(#condition, std::source_location::current()))
