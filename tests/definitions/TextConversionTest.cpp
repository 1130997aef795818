#include "definitions/TextConversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace vantu {
namespace {

TEST(TextConversionTest, RealsInShortestGeneralForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.5, "0.5"},
      {100.0, "100"},
      {-2.25, "-2.25"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {-1.5e20, "-1.5E20"},
      {0.0001, "0.0001"},
      {0.000015, "1.5E-5"},
      {0.0, "0"},
      {0.999999999999999999, "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(RealToText(c.value), c.text) << c.value;
}

TEST(TextConversionTest, IntegerRanges) {
  EXPECT_EQ(TextToInteger64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(TextToInteger64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(TextToInteger32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(TextToInteger32("$FFFFFFFF"), -1);
  EXPECT_EQ(TextToInteger32("+12"), 12);
  for (const char* text :
       {"9223372036854775808", "$1FFFFFFFFFFFFFFFF", "", "+", "1 ", " 1", "0x10", "1.0"}) {
    EXPECT_THROW(TextToInteger64(text), EConvertError) << text;
  }
  for (const char* text : {"2147483648", "$100000000"}) {
    EXPECT_THROW(TextToInteger32(text), EConvertError) << text;
  }
}

TEST(TextConversionTest, RealForms) {
  EXPECT_EQ(TextToReal("5."), 5.0);
  EXPECT_EQ(TextToReal("-.5"), -0.5);
  EXPECT_EQ(TextToReal("+1E+2"), 100.0);
  // Nothing read from a box or a file can be infinite or not a number.
  for (const char* text :
       {"inf", "nan", "1e999", "-1e400", "1,5", ".", "e5", "1e", "0x1p3", " 1"}) {
    EXPECT_THROW(TextToReal(text), EConvertError) << text;
  }
}

TEST(TextConversionTest, RoundingHalvesToEvenAndRefusesWhatHasNoInteger) {
  EXPECT_EQ(RoundRealToInteger(2.5), 2);
  EXPECT_EQ(RoundRealToInteger(-3.5), -4);
  EXPECT_EQ(RoundRealToInteger(4294967297.0), 1);
  for (const double value : {std::nan(""), 1e19, -std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(RoundRealToInteger(value), EConvertError) << value;
  }
}

TEST(TextConversionTest, DecimalPointIgnoresTheProcessLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  EXPECT_EQ(TextToReal("0.25"), 0.25);
  EXPECT_THROW(TextToReal("0,25"), EConvertError);
  EXPECT_EQ(RealToText(0.25), "0.25");
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(TextConversionTest, SameTextIgnoresOnlyTheCaseOfAsciiLetters) {
  EXPECT_TRUE(SameText("TRobot", "trobot"));
  EXPECT_TRUE(SameText("DefinitionFile", "DEFINITIONFILE"));
  EXPECT_FALSE(SameText("TRobot", "TRobots"));
  EXPECT_FALSE(SameText("\xC4", "\xE4"));
}

}  // namespace
}  // namespace vantu
