#include "foundations/Matrices.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

#include "foundations/Assertion.h"

namespace vantu {
namespace {

TVector MakeVector(std::initializer_list<double> values) {
  TVector v;
  for (double x : values) v.Append(x);
  return v;
}

TIntegerVector MakeIntegers(std::initializer_list<int> values) {
  TIntegerVector v;
  for (int x : values) v.Append(x);
  return v;
}

TMatrix MakeRow(std::initializer_list<double> values) {
  TMatrix m(1, static_cast<int>(values.size()));
  int j = 1;
  for (double x : values) m.Elements(1, j++) = x;
  return m;
}

TEST(VectorTest, EmptyVectorSumsToZeroAndPrintsNothing) {
  TVector v(0);
  EXPECT_EQ(v.Length(), 0);
  EXPECT_EQ(v.Sum(), 0.0);
  EXPECT_EQ(v.ToText(' '), "");
}

TEST(VectorTest, SetLengthKeepsOldElementsAndIgnoresNonPositive) {
  TVector v = MakeVector({1.5, 2.5});
  v.SetLength(0);
  v.SetLength(-3);
  EXPECT_EQ(v.Length(), 2);
  v.SetLength(3);
  EXPECT_EQ(v.Elements(2), 2.5);
  EXPECT_EQ(v.Elements(3), 0.0);
  v.SetLength(1);
  v.SetLength(2);
  EXPECT_EQ(v.Elements(2), 0.0) << "a shrunk element must not come back";
}

TEST(VectorTest, ToTextSurroundsTheSeparatorWithBlanks) {
  EXPECT_EQ(MakeVector({0.25}).ToText(' '), "0.2500");
  EXPECT_EQ(MakeVector({1, -2}).ToText(','), "1.0000 , -2.0000");
  EXPECT_EQ(MakeVector({1, 2.5}).ToText(' '), "1.0000   2.5000");
}

TEST(VectorTest, CopyFromNeedsEqualLengths) {
  TVector target(2);
  target.CopyFrom(MakeVector({3, 4}));
  EXPECT_EQ(target.Elements(2), 4.0);
  EXPECT_THROW(target.CopyFrom(MakeVector({1})), EAssertionFailed);
}

TEST(IntegerVectorTest, MaxEqualsAndDifference) {
  EXPECT_EQ(MakeIntegers({-3, 7, 7, 2}).Max(), 7);
  EXPECT_FALSE(MakeIntegers({1, 2}).Equals(MakeIntegers({1, 2, 3})));
  EXPECT_TRUE(MakeIntegers({1, 2}).Equals(MakeIntegers({1, 2})));
  TIntegerVector difference;
  difference.SetToDifference(MakeIntegers({5, 6, 7}), MakeIntegers({1, 1}));
  EXPECT_TRUE(difference.Equals(MakeIntegers({4, 5})));
}

TEST(MatrixTest, MaxMinAndMeanOfPositive) {
  EXPECT_EQ(MakeRow({3, 1, 2}).Min(), 1.0);
  EXPECT_EQ(MakeRow({3, 1, 5}).Max(), 5.0);
  EXPECT_EQ(MakeRow({0, -1, 2, 4}).MeanOfPositive(), 3.0);
  EXPECT_EQ(TMatrix(2, 2).MeanOfPositive(), 0.0);
}

// Min keeps what the one-by-one rule "if not (x >= result) then result := x" ends with, also
// where NaN and zeros of both signs stand among the values and over rows of any length.
TEST(MatrixTest, MinIsTheOneByOneRuleBitForBit) {
  std::mt19937_64 random(41);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Few kinds of value, so that equal ones meet: zeros of both signs, NaN, repeats.
  const double pool[] = {0.0, -0.0, nan, 1.0, 0.0, -0.0, -1.0, 0.5};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
  for (int trial = 0; trial < 4000; ++trial) {
    const int rows = std::uniform_int_distribution<int>(1, 3)(random);
    const int columns = std::uniform_int_distribution<int>(1, 13)(random);
    TMatrix m(rows, columns);
    // Half the matrices of ordinary values, so that runs of four take the quick path.
    const bool plain = trial % 2 == 0;
    double expected = 0.0;
    for (int i = 1; i <= rows; ++i) {
      for (int j = 1; j <= columns; ++j) {
        const double x =
            plain ? std::uniform_real_distribution<double>(-1, 1)(random) : pool[pick(random)];
        m.Elements(i, j) = x;
        if (i == 1 && j == 1) expected = x;
        if (!(x >= expected)) expected = x;
      }
    }
    ASSERT_EQ(std::bit_cast<std::uint64_t>(m.Min()), std::bit_cast<std::uint64_t>(expected))
        << rows << " x " << columns << ", trial " << trial;
  }
}

TEST(MatrixTest, SetSizeKeepsTheOverlapAndAddRowAppendsZeros) {
  TMatrix m(2, 3);
  m.Elements(1, 1) = 1;
  m.Elements(2, 3) = 6;
  m.Elements(2, 2) = 5;
  m.SetSize(3, 2);
  EXPECT_EQ(m.Rows(), 3);
  EXPECT_EQ(m.Elements(1, 1), 1.0);
  EXPECT_EQ(m.Elements(2, 2), 5.0);
  EXPECT_EQ(m.Elements(3, 2), 0.0);
  m.SetSize(0, 5);
  EXPECT_EQ(m.Columns(), 2);
  m.AddRow();
  EXPECT_EQ(m.Rows(), 4);
  EXPECT_EQ(m.Elements(4, 2), 0.0);
}

TEST(MatrixTest, ImpossibleSizeReportsOutOfMemory) {
  try {
    TMatrix huge(1 << 30, 1 << 30);
    FAIL() << "expected an exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Sorry, out of memory");
  }
}

}  // namespace
}  // namespace vantu
