#include "foundations/Assertion.h"

#include <gtest/gtest.h>

#include <string>

namespace vantu {
namespace {

// The user's text comes first; the condition and the place follow as the detail.
TEST(AssertionTest, FailureNamesTheConditionAndItsPlace) {
  const int index = 7;
  const int line = __LINE__ + 2;
  try {
    Assert(index >= 1 && index <= 4);
    FAIL() << "no failure";
  } catch (const EAssertionFailed& failure) {
    const std::string expected = "Assertion failure: index >= 1 && index <= 4 (" +
                                 std::string(assertion::SourcePath(__FILE__)) + ":" +
                                 std::to_string(line) + ")";
    EXPECT_EQ(failure.what(), expected);
  }
}

TEST(AssertionTest, HoldingConditionIsEvaluatedOnce) {
  int evaluations = 0;
  Assert(++evaluations == 1);
  EXPECT_EQ(evaluations, 1);
}

TEST(AssertionTest, PathsAreShownFromTheSourceFolder) {
  EXPECT_EQ(assertion::SourcePath("/home/a/vantu/src/arena/Shapes.cpp"), "arena/Shapes.cpp");
  EXPECT_EQ(assertion::SourcePath("Shapes.cpp"), "Shapes.cpp");
}

}  // namespace
}  // namespace vantu
