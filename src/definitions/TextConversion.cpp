#include "definitions/TextConversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace vantu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void NotAnInteger(const std::string& text) {
  throw EConvertError("'" + text + "' is not a valid integer value");
}

[[noreturn]] void NotAReal(const std::string& text) {
  throw EConvertError("'" + text + "' is not a valid floating point value");
}

struct TIntegerText {
  bool negative = false;
  bool hexadecimal = false;
  int significantHexDigits = 0;
  std::uint64_t magnitude = 0;
};

// Sign, then '$' and hexadecimal digits or decimal digits, and nothing else. Hexadecimal
// magnitudes wrap at 64 bits (significantHexDigits tells how many were given); decimal ones
// must fit 64 bits unsigned.
TIntegerText ParseInteger(const std::string& text) {
  TIntegerText result;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) result.negative = text[i++] == '-';
  if (i < text.size() && text[i] == '$') {
    result.hexadecimal = true;
    ++i;
    if (i == text.size()) NotAnInteger(text);
    for (; i < text.size(); ++i) {
      const int digit = HexDigitValue(text[i]);
      if (digit < 0) NotAnInteger(text);
      if (result.magnitude != 0 || digit != 0) ++result.significantHexDigits;
      result.magnitude = (result.magnitude << 4) | static_cast<std::uint64_t>(digit);
    }
    return result;
  }
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  if (first == last || !IsDigit(*first)) NotAnInteger(text);
  const auto [end, error] = std::from_chars(first, last, result.magnitude);
  if (error != std::errc() || end != last) NotAnInteger(text);
  return result;
}

std::uint64_t Negated(const TIntegerText& value) {
  return value.negative ? ~value.magnitude + 1 : value.magnitude;
}

bool IsRealText(const std::string& text) {
  std::size_t i = 0;
  const auto digitsFrom = [&](std::size_t start) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t mantissaDigits = digitsFrom(i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissaDigits += digitsFrom(i);
  }
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (digitsFrom(i) == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::int64_t TextToInteger64(const std::string& text) {
  const TIntegerText value = ParseInteger(text);
  if (value.hexadecimal) {
    if (value.significantHexDigits > 16) NotAnInteger(text);
  } else {
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) +
        (value.negative ? 1 : 0);
    if (value.magnitude > limit) NotAnInteger(text);
  }
  return static_cast<std::int64_t>(Negated(value));
}

std::int32_t TextToInteger32(const std::string& text) {
  const TIntegerText value = ParseInteger(text);
  if (value.hexadecimal) {
    if (value.significantHexDigits > 8) NotAnInteger(text);
  } else {
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) +
        (value.negative ? 1 : 0);
    if (value.magnitude > limit) NotAnInteger(text);
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Negated(value)));
}

double TextToReal(const std::string& text) {
  if (!IsRealText(text)) NotAReal(text);
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) NotAReal(text);
  return value;
}

std::int32_t RoundRealToInteger(double value) {
  constexpr double limit = 9223372036854775808.0;  // 2^63
  if (!(value > -limit && value < limit)) NotAnInteger(RealToText(value));
  const auto rounded = static_cast<std::int64_t>(std::nearbyint(value));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(rounded)));
}

std::string RealToText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0.0) return "0";
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string scientific(buffer, result.ptr);
  const std::size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text = negative ? "-" : "";
  if (exponent >= 15 || exponent < -4) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    return text + "E" + std::to_string(exponent);
  }
  if (exponent < 0)
    return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto integerDigits = static_cast<std::size_t>(exponent + 1);
  if (digits.size() <= integerDigits)
    return text + digits + std::string(integerDigits - digits.size(), '0');
  return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

namespace {

char LowerCaseLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameText(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerCaseLetter(x) == LowerCaseLetter(y); });
}

std::string LowerCase(const std::string& text) {
  std::string result = text;
  std::transform(result.begin(), result.end(), result.begin(), LowerCaseLetter);
  return result;
}

}  // namespace vantu
