#include "definitions/Lexer.h"

#include "definitions/TextConversion.h"

namespace vantu {

namespace {

// One byte of the window is kept back, so a line of 4094 characters with its line feed fits.
constexpr std::size_t usableWindow = 4095;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsRealSuffix(char c) {
  return c == 'c' || c == 'C' || c == 'd' || c == 'D' || c == 's' || c == 'S';
}
bool IsRealPart(char c) {
  return IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

}  // namespace

TLexer::TLexer(std::istream& stream) : stream_(stream), window_(WindowSize, '\0') { ReadToken(); }

void TLexer::Fail(const char* what) const {
  throw EParserError(std::string(what) + " on line " + std::to_string(line_));
}

// Moves the unscanned rest to the window's start and reads behind it. A full window is
// usable only up to just after its last line feed; a full window without one holds part of
// an over-long line.
void TLexer::FillWindow() {
  const std::size_t rest = filled_ - position_;
  std::copy(window_.begin() + static_cast<std::ptrdiff_t>(position_),
            window_.begin() + static_cast<std::ptrdiff_t>(filled_), window_.begin());
  position_ = 0;
  filled_ = rest;
  if (!streamDone_) {
    const std::size_t wanted = usableWindow - filled_;
    stream_.read(window_.data() + filled_, static_cast<std::streamsize>(wanted));
    const auto got = static_cast<std::size_t>(stream_.gcount());
    filled_ += got;
    streamDone_ = got < wanted;
  }
  end_ = filled_;
  if (filled_ < usableWindow) return;
  while (end_ > 0 && window_[end_ - 1] != '\n') --end_;
  if (end_ == 0) Fail("Line too long");
}

void TLexer::SkipBlanksAndComments() {
  for (;;) {
    if (AtEndOfWindow()) {
      if (streamDone_ && position_ == filled_) return;
      FillWindow();
      if (AtEndOfWindow()) return;
    }
    const auto c = static_cast<unsigned char>(Current());
    if (c == '#' || c == '>') {
      while (!AtEndOfWindow() && Current() != '\n') ++position_;
    } else if (c == '\n') {
      ++line_;
      ++position_;
    } else if (c >= 1 && c <= 32) {
      ++position_;
    } else {
      return;
    }
  }
}

TTokenKind TLexer::ReadToken() {
  SkipBlanksAndComments();
  tokenStart_ = position_;
  realSuffix_ = 0;
  const char c = Peek();
  if (c == '\0') {
    kind_ = tkEndOfInput;
  } else if (IsLetter(c)) {
    ScanSymbol();
  } else if (c == '\'') {
    ScanString();
  } else if (c == '$') {
    ScanHexadecimal();
  } else if (c == '-' || IsDigit(c)) {
    ScanNumber();
  } else {
    kind_ = static_cast<TTokenKind>(c);
    ++position_;
  }
  return kind_;
}

char TLexer::Peek() const { return position_ < end_ ? window_[position_] : '\0'; }

void TLexer::ScanSymbol() {
  while (IsLetter(Peek()) || IsDigit(Peek())) ++position_;
  kind_ = tkSymbol;
}

// Quoted pieces ('' inside one stands for a quote) and character codes #nnn, written without
// blanks between them, form one string.
void TLexer::ScanString() {
  stringValue_.clear();
  bool wide = false;
  for (;;) {
    if (Peek() == '\'') {
      ++position_;
      for (;;) {
        const char c = Peek();
        if (c == '\0' || c == '\r' || c == '\n') Fail("Invalid string constant");
        ++position_;
        if (c != '\'') {
          stringValue_ += c;
        } else if (Peek() == '\'') {
          stringValue_ += c;
          ++position_;
        } else {
          break;
        }
      }
    } else if (Peek() == '#' && position_ + 1 < end_ && IsDigit(window_[position_ + 1])) {
      ++position_;
      int code = 0;
      for (; IsDigit(Peek()); ++position_) {
        if (code < 256) code = code * 10 + (Peek() - '0');
      }
      if (code >= 256) {
        wide = true;
      } else {
        stringValue_ += static_cast<char>(code);
      }
    } else {
      break;
    }
  }
  kind_ = wide ? tkWideString : tkString;
}

void TLexer::ScanHexadecimal() {
  ++position_;
  while (IsHexDigit(Peek())) ++position_;
  kind_ = tkInteger;
}

void TLexer::ScanNumber() {
  ++position_;
  while (IsDigit(Peek())) ++position_;
  kind_ = tkInteger;
  for (; IsRealPart(Peek()); ++position_) kind_ = tkReal;
  if (IsRealSuffix(Peek())) {
    realSuffix_ = Peek();
    ++position_;
    kind_ = tkReal;
  }
}

std::string TLexer::TokenText() const {
  if (kind_ == tkString || kind_ == tkWideString) return stringValue_;
  return std::string(window_.data() + tokenStart_, position_ - tokenStart_);
}

std::int64_t TLexer::TokenInteger() const { return TextToInteger64(TokenText()); }

double TLexer::TokenReal() const {
  std::string text = TokenText();
  if (realSuffix_ != 0) text.pop_back();
  return TextToReal(text);
}

void ReadTokens(std::istream& stream, TTokenList& list) {
  TLexer lexer(stream);
  for (; lexer.TokenKind() != tkEndOfInput; lexer.ReadToken()) {
    const TTokenKind kind = lexer.TokenKind();
    if (kind < tkSymbol || kind > tkReal) continue;
    TTokenRec token;
    token.Text = lexer.TokenText();
    token.Kind = kind;
    token.Line = lexer.LineNumber();
    if (kind == tkInteger) {
      token.IntValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(lexer.TokenInteger()));
    } else if (kind == tkReal) {
      token.RealValue = lexer.TokenReal();
    }
    if (SameText(token.Text, "True") || SameText(token.Text, "False")) {
      token.IntValue = SameText(token.Text, "True") ? 1 : 0;
      token.Kind = tkBoolean;
    }
    list.push_back(std::move(token));
  }
}

}  // namespace vantu
