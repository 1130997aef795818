#include "foundations/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundations/Coordinates.h"
#include "foundations/Random.h"
#include "foundations/TextFormat.h"

namespace vantu {
namespace {

TEST(RandomTest, SequenceFromSeedZero) {
  TRandom random;
  EXPECT_EQ(random.Next(), 2.3283064365386963e-10);
  EXPECT_EQ(random.Seed, 1u);
  EXPECT_EQ(random.Next(), 134775814.0 * 2.3283064365386963e-10);
  EXPECT_EQ(random.Seed, 134775814u);
}

TEST(RandomTest, WrapsAroundModulo2To32) {
  TRandom random(0xFFFFFFFFu);
  const double u = random.Next();
  EXPECT_EQ(random.Seed, static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1ull));
  EXPECT_GE(u, 0.0);
  EXPECT_LT(u, 1.0);
}

TEST(RandomTest, SourcesDrawIndependently) {
  TRandom first(511541);
  TRandom second(511541);
  first.Next();
  EXPECT_EQ(second.Next(), static_cast<double>(first.Seed) * 2.3283064365386963e-10);
  EXPECT_EQ(first, second);
}

// Each trial's stream depends on all three numbers, and only on them.
TEST(RandomTest, TrialStreamsDifferForEverySeedGenerationAndIndividual) {
  const TRandom stream = TrialStream(511541, 3, 7);
  EXPECT_EQ(TrialStream(511541, 3, 7), stream);
  EXPECT_NE(TrialStream(511542, 3, 7), stream);
  EXPECT_NE(TrialStream(511541, 4, 7), stream);
  EXPECT_NE(TrialStream(511541, 3, 8), stream);
  EXPECT_NE(TrialStream(511541, 7, 3), stream);
}

TEST(GeometryTest, SignTreatsZeroAsPositive) {
  EXPECT_EQ(Sign(0.0), 1);
  EXPECT_EQ(Sign(-1e-300), -1);
  EXPECT_EQ(Sign(2.0), 1);
}

TEST(GeometryTest, RotateFrameBothUses) {
  double x = 0, y = 0;
  RotateFrame(1, 0, -HalfPi, x, y);  // offset turned by +90 degrees
  EXPECT_NEAR(x, 0.0, 1e-15);
  EXPECT_NEAR(y, 1.0, 1e-15);
  RotateFrame(0, 1, HalfPi, x, y);  // point ahead of a sensor heading +y
  EXPECT_NEAR(x, 1.0, 1e-15);
  EXPECT_NEAR(y, 0.0, 1e-15);
}

TEST(GeometryTest, WrapAngleCorrectsOnceByTheExtendedTwoPi) {
  const double justPastPi = std::nextafter(Pi, 4.0);
  for (const double a : {3.2, 7.0, justPastPi}) {
    EXPECT_EQ(WrapAngle(a), static_cast<double>(a - ExtendedTwoPi)) << a;
    EXPECT_EQ(WrapAngle(-a), static_cast<double>(-a + ExtendedTwoPi)) << a;
  }
  EXPECT_NEAR(WrapAngle(7.0), 0.717, 1e-3);
  EXPECT_EQ(WrapAngle(Pi), Pi);
  EXPECT_EQ(WrapAngle(-Pi), -Pi);
  // The double 2 pi, 2.4e-16 short of 2 pi, would put the angle just past pi a whole unit in
  // the last place away from where it belongs.
  EXPECT_NE(WrapAngle(justPastPi), justPastPi - TwoPi);
}

TEST(CoordinatesTest, CopyToKeepsTheTargetsVectors) {
  TCoordinates source;
  source.Position.Elements(1) = 2;
  source.Orientation.Elements(3) = 0.5;
  TCoordinates target;
  const TVector* targetOrientation = &target.Orientation;
  source.CopyTo(target);
  EXPECT_EQ(&target.Orientation, targetOrientation);
  EXPECT_EQ(target.Position.Elements(1), 2.0);
  EXPECT_EQ(target.Orientation.Elements(3), 0.5);
  target.Position.Elements(1) = 9;
  EXPECT_EQ(source.Position.Elements(1), 2.0);
  target.Clear();
  EXPECT_EQ(target.Orientation.Elements(3), 0.0);
}

TEST(TextFormatTest, FixedDecimalsWithAPoint) {
  EXPECT_EQ(FormatFixed(0.25, 4), "0.2500");
  EXPECT_EQ(FormatFixed(-2.0, 3), "-2.000");
  EXPECT_EQ(FormatFixed(2.5, 0), "2");
  EXPECT_EQ(FormatFixed(1e20, 1), "100000000000000000000.0");
}

}  // namespace
}  // namespace vantu
