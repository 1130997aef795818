#include "run/ParameterText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace vantu {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// from_chars takes no leading plus sign.
std::string_view WithoutPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  text = WithoutPlus(Trimmed(text));
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::int32_t ParseIntegerText(const std::string& text) {
  std::int32_t value = 0;
  if (!ParseWhole(text, value)) {
    throw std::runtime_error("'" + text + "' is not a valid integer value");
  }
  return value;
}

double ParseRealText(const std::string& text) {
  double value = 0.0;
  if (!ParseWhole(text, value) || !std::isfinite(value)) {
    throw std::runtime_error("'" + text + "' is not a valid floating point value");
  }
  return value;
}

}  // namespace vantu
