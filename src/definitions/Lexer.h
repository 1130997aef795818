#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantu {

// A syntax error of a definition file; the message reads "<what> on line <n>".
class EParserError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Kind of a token: the codes below, or the character code of a one-character punctuation token.
using TTokenKind = std::uint8_t;
inline constexpr TTokenKind tkEndOfInput = 0;
inline constexpr TTokenKind tkSymbol = 1;
inline constexpr TTokenKind tkString = 2;
inline constexpr TTokenKind tkInteger = 3;
inline constexpr TTokenKind tkReal = 4;
inline constexpr TTokenKind tkWideString = 5;
inline constexpr TTokenKind tkBoolean = 6;

// One recorded token. IntValue holds an integer's value (low 32 bits) or, for a boolean,
// 1 for True and 0 for False; RealValue holds a real's value.
struct TTokenRec {
  std::string Text;
  TTokenKind Kind = tkEndOfInput;
  std::int32_t Line = 0;
  std::int32_t IntValue = 0;
  double RealValue = 0.0;
};

using TTokenList = std::vector<TTokenRec>;

// Scans a definition file's text through a 4096-byte window refilled at line boundaries, so
// that a line of more than 4094 characters is rejected with "Line too long". The stream is
// read forward only and is neither owned nor closed.
class TLexer {
public:
  // Reads the first token at once: the current token is valid after construction.
  explicit TLexer(std::istream& stream);

  TTokenKind ReadToken();
  TTokenKind TokenKind() const { return kind_; }
  std::int32_t LineNumber() const { return line_; }
  // A string's decoded characters; otherwise the token as written, a real's suffix included.
  std::string TokenText() const;
  // Decimal, or hexadecimal after '$'; throws EConvertError when the text is no integer.
  std::int64_t TokenInteger() const;
  // The text without its type suffix, '.' as decimal point; throws EConvertError when no number.
  double TokenReal() const;

private:
  static constexpr std::size_t WindowSize = 4096;

  char Current() const { return window_[position_]; }
  // The character at the scan position, or NUL at the end of the usable text.
  char Peek() const;
  void FillWindow();
  void SkipBlanksAndComments();
  void ScanSymbol();
  void ScanString();
  void ScanHexadecimal();
  void ScanNumber();
  bool AtEndOfWindow() const { return position_ == end_; }
  [[noreturn]] void Fail(const char* what) const;

  std::istream& stream_;
  std::vector<char> window_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  std::size_t filled_ = 0;
  std::size_t tokenStart_ = 0;
  bool streamDone_ = false;
  TTokenKind kind_ = tkEndOfInput;
  std::int32_t line_ = 1;
  char realSuffix_ = 0;
  std::string stringValue_;
};

// Appends one record per symbol, string, integer, real and boolean of the stream's text, in
// text order. Throws EParserError for syntax and EConvertError for numbers that do not convert.
void ReadTokens(std::istream& stream, TTokenList& list);

}  // namespace vantu
