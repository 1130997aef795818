#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vantu {

// A text that should be a number and is not: "'<text>' is not a valid integer value" or
// "'<text>' is not a valid floating point value".
class EConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Number texts of definition files, independent of the process locale.

// Decimal with an optional sign, or hexadecimal after '$' (sign before the '$').
std::int64_t TextToInteger64(const std::string& text);
// As TextToInteger64 but the value must fit 32 bits; hexadecimal of up to 8 digits wraps.
std::int32_t TextToInteger32(const std::string& text);
// Optional sign, digits with an optional '.', optional exponent.
double TextToReal(const std::string& text);

// Nearest integer, halves to even; throws EConvertError when outside the 64-bit range.
std::int32_t RoundRealToInteger(double value);

// Shortest general form with at most 15 significant digits: 0.5, 100, 1.5E-7, 1E15.
std::string RealToText(double value);

// Keys, class names and keywords are compared ignoring the letter case of A to Z only.
bool SameText(const std::string& a, const std::string& b);
std::string LowerCase(const std::string& text);

}  // namespace vantu
