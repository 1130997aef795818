#include "definitions/Lexer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "definitions/TextConversion.h"

namespace vantu {
namespace {

using ::testing::ElementsAre;

TTokenList Tokens(const std::string& text) {
  std::istringstream stream(text);
  TTokenList list;
  ReadTokens(stream, list);
  return list;
}

// "Text:Kind" per recorded token, to compare whole token lists at a glance.
std::vector<std::string> Summary(const TTokenList& list) {
  std::vector<std::string> summary;
  for (const TTokenRec& token : list)
    summary.push_back(token.Text + ":" + std::to_string(token.Kind));
  return summary;
}

TEST(LexerTest, RecordsOnlyValueBearingTokens) {
  struct Case {
    std::string text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"", {}},
      {"  \t# only a comment\n> another\r\n", {}},
      {"Mass = 0.25 # kg", {"Mass:1", "0.25:4"}},
      {"> Mass = 1\nRadius", {"Radius:1"}},
      {"a=b,c:(d);[e]+f", {"a:1", "b:1", "c:1", "d:1", "e:1", "f:1"}},
      {"x#comment right after a token\ny", {"x:1", "y:1"}},
      {"'O''Brien'", {"O'Brien:2"}},
      {"'Left'#32'IR' 'A'#66#67", {"Left IR:2", "ABC:2"}},
      {"'wide'#300 kept", {"kept:1"}},
      {"True TRUE false 'True' Trueish", {"True:6", "TRUE:6", "false:6", "True:6", "Trueish:1"}},
      {"$1F -12 .5", {"$1F:3", "-12:3", "5:3"}},
      {"0.25 1e5 -3.5E-2 7d 1.5d", {"0.25:4", "1e5:4", "-3.5E-2:4", "7d:4", "1.5d:4"}},
      {"_key2 5abc", {"_key2:1", "5:3", "abc:1"}},
      {std::string("a\0b", 3), {"a:1"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Summary(Tokens(c.text)), c.expected) << c.text;
  }
  EXPECT_THAT(Summary(Tokens(std::string("a \0 b", 5))), ElementsAre("a:1"));
}

TEST(LexerTest, ValuesOfNumbersAndBooleans) {
  const TTokenList list = Tokens("$1F -12 4294967297 $FFFFFFFF 1.5d 7d -3.5E-2 True False 'false'");
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[0].IntValue, 31);
  EXPECT_EQ(list[1].IntValue, -12);
  EXPECT_EQ(list[2].IntValue, 1);  // low 32 bits of the 64-bit value
  EXPECT_EQ(list[3].IntValue, -1);
  EXPECT_EQ(list[4].RealValue, 1.5);
  EXPECT_EQ(list[5].RealValue, 7.0);
  EXPECT_EQ(list[6].RealValue, -0.035);
  EXPECT_EQ(list[7].IntValue & 0xFF, 1);
  EXPECT_EQ(list[8].IntValue & 0xFF, 0);
  EXPECT_EQ(list[9].IntValue & 0xFF, 0);
}

TEST(LexerTest, CountsLinesByLineFeeds) {
  const TTokenList list = Tokens("a\r\nb\r\n\r\n  'c' # x\n\n> y\nd");
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].Line, 1);
  EXPECT_EQ(list[1].Line, 2);
  EXPECT_EQ(list[2].Line, 4);
  EXPECT_EQ(list[3].Line, 7);
}

TEST(LexerTest, ErrorsCarryTheirMessages) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"'abc", "Invalid string constant on line 1"},
      {"x\n\n'abc\n'", "Invalid string constant on line 3"},
      {"'abc'#65'def\r\n'", "Invalid string constant on line 1"},
      {"'a" + std::string(1, '\0') + "'", "Invalid string constant on line 1"},
      {"- 5", "'-' is not a valid integer value"},
      {"$", "'$' is not a valid integer value"},
      {"99999999999999999999", "'99999999999999999999' is not a valid integer value"},
      {"2-3", "'2-3' is not a valid floating point value"},
      {"1.2.3", "'1.2.3' is not a valid floating point value"},
      {"1e", "'1e' is not a valid floating point value"},
      {std::string(5000, 'a'), "Line too long on line 1"},
  };
  for (const Case& c : cases) {
    try {
      Tokens(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_THROW(Tokens("'abc"), EParserError);
  EXPECT_THROW(Tokens("2-3"), EConvertError);
}

// Short lines totalling exactly the given number of bytes.
std::string Filler(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) {
    const std::size_t line = std::min<std::size_t>(bytes - text.size(), 50);
    text += std::string(line - 1, 'p') + "\n";
  }
  return text;
}

// The 4096-byte window is refilled at line starts wherever they fall: a line of 4094
// characters always fits, one of 4095 never does.
TEST(LexerTest, LineLengthLimitHoldsAtEveryWindowPosition) {
  for (const std::size_t before : {0u, 1u, 2000u, 4093u, 4094u, 4095u, 8190u}) {
    const std::string prefix = Filler(before);
    const auto lines = static_cast<std::int32_t>(std::count(prefix.begin(), prefix.end(), '\n'));
    const std::string longest = std::string(4093, 'x') + "\r";
    const TTokenList list = Tokens(prefix + longest + "\nlast");
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.back().Text, "last") << before;
    EXPECT_EQ(list.back().Line, lines + 2);
    EXPECT_EQ(list[list.size() - 2].Text, std::string(4093, 'x'));

    try {
      Tokens(prefix + std::string(4095, 'x') + "\nlast");
      ADD_FAILURE() << "4095 characters accepted after " << before;
    } catch (const EParserError& error) {
      EXPECT_EQ(error.what(), "Line too long on line " + std::to_string(lines + 1));
    }
  }
}

TEST(LexerTest, TokensAcrossManyRefillsKeepTextAndLines) {
  std::string text;
  for (int line = 1; line <= 3000; ++line) {
    text += "Key" + std::to_string(line) + " = " + std::to_string(line) + " 'v" +
            std::to_string(line) + "' " + std::string(static_cast<std::size_t>(line % 37), ' ') +
            "\n";
  }
  const TTokenList list = Tokens(text);
  ASSERT_EQ(list.size(), 9000u);
  for (int line = 1; line <= 3000; ++line) {
    const auto first = static_cast<std::size_t>(3 * (line - 1));
    EXPECT_EQ(list[first].Text, "Key" + std::to_string(line));
    EXPECT_EQ(list[first + 1].IntValue, line);
    EXPECT_EQ(list[first + 2].Text, "v" + std::to_string(line));
    EXPECT_EQ(list[first + 2].Line, line);
  }
}

TEST(LexerTest, ScannerReportsPunctuationAndRealSuffix) {
  std::istringstream stream("Mass = 1.5d\n");
  TLexer lexer(stream);
  EXPECT_EQ(lexer.TokenKind(), tkSymbol);
  EXPECT_EQ(lexer.ReadToken(), '=');
  EXPECT_EQ(lexer.TokenText(), "=");
  EXPECT_EQ(lexer.ReadToken(), tkReal);
  EXPECT_EQ(lexer.TokenText(), "1.5d");
  EXPECT_EQ(lexer.TokenReal(), 1.5);
  EXPECT_EQ(lexer.ReadToken(), tkEndOfInput);
  EXPECT_EQ(lexer.LineNumber(), 2);
  EXPECT_EQ(lexer.ReadToken(), tkEndOfInput);
}

}  // namespace
}  // namespace vantu
