/*
 * Sweeps a laser's rays over panels in an arena and checks ray angles, readings and what survives
 * a reset, copy or load. Read spreads the rays evenly between the two relative angles, adds the
 * heading, and stores each hit as distance / Range, or -1 for a miss. RayAngles and Readings must
 * have the same length, one entry per ray. The arena's slices are fetched at the first Read and
 * kept from then on, so later changes to the arena stay unseen by that laser.
 */
#include "hardware/LaserRangeFinder.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/Geometry.h"
#include "hardware/HardwareError.h"
#include "hardware/TestArena.h"
#include "hardware/TestDefinitions.h"

namespace vantu {
namespace {

using testing::AddPanel;

// A laser at the body's reference point, 0.5 above the floor, with rays from -pi/2 to pi/2.
class LaserRangeFinderTest : public ::testing::Test {
protected:
  void SetUp() override {
    laser.MinimumRelativeAngle = -HalfPi;
    laser.MaximumRelativeAngle = HalfPi;
    laser.SweepDirection = 1;
    laser.Range = 4.0;
    SetRays(5);
    laser.RelativePosition.Elements(3) = 0.5;
  }

  // Both containers are resized together, because ray i writes its result to column i.
  void SetRays(int rays) {
    laser.RayAngles = TVector(rays);
    laser.Readings = TMatrix(1, rays);
  }

  void ReadAt(double heading) {
    TCoordinates coordinates;
    coordinates.Orientation.Elements(3) = heading;
    laser.UpdatePose(coordinates);
    laser.Read(arena);
  }

  // Copies the single row into a vector counted from 0, so ray i ends up at index i - 1.
  std::vector<double> Readings(const TSensor& sensor) const {
    std::vector<double> values;
    for (int j = 1; j <= sensor.Readings.Columns(); ++j)
      values.push_back(sensor.Readings.Elements(1, j));
    return values;
  }

  TArena arena;
  TLaserRangeFinder laser;
};

// Five rays over a half turn lie pi/4 apart. Only a positive SweepDirection starts at the minimum
// angle; 0 behaves like -1 and starts at the maximum.
TEST_F(LaserRangeFinderTest, SweepDirectionOrdersTheRays) {
  const std::vector<double> upwards = {-HalfPi, -HalfPi / 2, 0.0, HalfPi / 2, HalfPi};
  for (int sweep : {1, 0, -1}) {
    SCOPED_TRACE(sweep);
    laser.SweepDirection = sweep;
    ReadAt(0.0);
    for (int i = 1; i <= 5; ++i) {
      const double expected = sweep > 0 ? upwards[i - 1] : upwards[5 - i];
      EXPECT_NEAR(laser.RayAngles.Elements(i), expected, 1e-15);
    }
  }
}

// Ray angles include the heading: 3 - 1 = 2, 3 and 3 + 1 = 4, and the last is beyond pi, so a full
// turn is taken off.
TEST_F(LaserRangeFinderTest, RayAnglesAreWrapped) {
  laser.MinimumRelativeAngle = -1.0;
  laser.MaximumRelativeAngle = 1.0;
  SetRays(3);
  ReadAt(3.0);
  EXPECT_DOUBLE_EQ(laser.RayAngles.Elements(1), 2.0);
  EXPECT_DOUBLE_EQ(laser.RayAngles.Elements(2), 3.0);
  EXPECT_DOUBLE_EQ(laser.RayAngles.Elements(3), 4.0 - TwoPi);
}

// The middle ray travels 1 and reads 1 / 4. The diagonal rays hit the panel at y = -1 and y = 1, a
// distance of sqrt(2).
TEST_F(LaserRangeFinderTest, ReadsDistanceOverRangeAndMinusOneWithoutHit) {
  AddPanel(arena, 1.0, -2.0, 1.0, 2.0);
  ReadAt(0.0);
  // The side rays run parallel to the panel's plane and miss it.
  const std::vector<double> expected = {-1.0, std::sqrt(2.0) / 4, 0.25, std::sqrt(2.0) / 4, -1.0};
  const std::vector<double> readings = Readings(laser);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(readings[i], expected[i], 1e-12) << "ray " << i + 1;
}

// Range only scales the reading and does not end the ray: a hit at 1 with a range of 0.5 reads 2,
// so callers must not assume an upper bound of 1.
TEST_F(LaserRangeFinderTest, ReadingsAreNotCappedAtOne) {
  AddPanel(arena, 1.0, -2.0, 1.0, 2.0);
  laser.Range = 0.5;
  ReadAt(0.0);
  EXPECT_DOUBLE_EQ(laser.Readings.Elements(1, 3), 2.0);
}

// At height 3 the laser looks over the panel, and a ray that would otherwise hit it reads as a
// miss.
TEST_F(LaserRangeFinderTest, SeesOnlyFacesCutAtItsOwnHeight) {
  AddPanel(arena, 1.0, -2.0, 1.0, 2.0);  // 2 high
  laser.RelativePosition.Elements(3) = 3.0;
  ReadAt(0.0);
  EXPECT_EQ(laser.Readings.Elements(1, 3), -1.0);
}

TEST_F(LaserRangeFinderTest, SlicesAreFetchedOnceAndNeverCopied) {
  AddPanel(arena, 1.0, -2.0, 1.0, 2.0);
  ReadAt(0.0);
  std::unique_ptr<TSensor> copy = laser.Copy();
  AddPanel(arena, 0.5, -2.0, 0.5, 2.0);

  // Reset does not drop the slices: the original still reads 1 / 4, while the copy fetches its own
  // and sees the nearer panel at 0.5 / 4 = 0.125.
  laser.Reset();
  ReadAt(0.0);
  EXPECT_DOUBLE_EQ(laser.Readings.Elements(1, 3), 0.25);

  copy->UpdatePose(TCoordinates());
  copy->Read(arena);
  EXPECT_DOUBLE_EQ(copy->Readings.Elements(1, 3), 0.125);
}

// The parameters and last results are taken over, but not the slices, so the copy can be used in
// another arena.
TEST_F(LaserRangeFinderTest, CopyTakesParametersRayAnglesAndReadings) {
  AddPanel(arena, 1.0, -2.0, 1.0, 2.0);
  ReadAt(0.0);
  std::unique_ptr<TSensor> copy = laser.Copy();
  auto& copied = dynamic_cast<TLaserRangeFinder&>(*copy);
  EXPECT_EQ(copied.MinimumRelativeAngle, -HalfPi);
  EXPECT_EQ(copied.MaximumRelativeAngle, HalfPi);
  EXPECT_EQ(copied.SweepDirection, 1);
  EXPECT_EQ(copied.Range, 4.0);
  EXPECT_EQ(copied.RayAngles.Length(), 5);
  EXPECT_DOUBLE_EQ(copied.RayAngles.Elements(5), HalfPi);
  EXPECT_EQ(Readings(copied), Readings(laser));
  EXPECT_EQ(copied.Slices, nullptr);
}

// The angles are zeroed without changing their number, and the old readings remain until the next
// Read.
TEST_F(LaserRangeFinderTest, ResetZeroesRayAnglesOnly) {
  AddPanel(arena, 1.0, -2.0, 1.0, 2.0);
  ReadAt(0.0);
  laser.Reset();
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(laser.RayAngles.Elements(i), 0.0);
  EXPECT_EQ(laser.Readings.Elements(1, 3), 0.25);
}

// NumberOfRayAngles alone sets the size, giving 1 x 7 here; the 4 x 4 in the definition has no
// effect.
TEST(LaserRangeFinder, LoadSizesReadingsByTheRayCount) {
  TLaserRangeFinder laser;
  laser.LoadFromDefinition(testing::DefinitionFromText(R"(
    object Laser: TLaserRangeFinder
      RelativePosition = 0.0 0.0 0.3
      NumberOfRows = 4
      NumberOfColumns = 4
      MinimumRelativeAngle = -1.5
      MaximumRelativeAngle = 1.5
      SweepDirection = -1
      Range = 3.0
      NumberOfRayAngles = 7
    end)"));
  EXPECT_EQ(laser.Name, "Laser");
  EXPECT_EQ(laser.Readings.Rows(), 1);
  EXPECT_EQ(laser.Readings.Columns(), 7);
  EXPECT_EQ(laser.RayAngles.Length(), 7);
  EXPECT_EQ(laser.MinimumRelativeAngle, -1.5);
  EXPECT_EQ(laser.MaximumRelativeAngle, 1.5);
  EXPECT_EQ(laser.SweepDirection, -1);
  EXPECT_EQ(laser.Range, 3.0);
  EXPECT_EQ(laser.RelativePosition.Elements(3), 0.3);
}

TEST(LaserRangeFinder, TooFewOrTooManyRaysIsALoadError) {
  // Even spacing divides the sweep by the number of rays minus one, so at least two rays are
  // needed. A missing key is rejected just like a count that is too small, and a huge count must
  // end in the same error, not in a failed allocation.
  for (const char* rays : {"NumberOfRayAngles = 1", "NumberOfRayAngles = -3", "",
                           "NumberOfRayAngles = 2000000000"}) {
    SCOPED_TRACE(rays);
    // The text is parsed outside the expectation, so an error from the parser cannot pass for the
    // expected load error.
    const TObjectDefinition definition = testing::DefinitionFromText(
        std::string("object Laser: TLaserRangeFinder\n  ") + rays + "\nend\n");
    TLaserRangeFinder laser;
    EXPECT_THROW(laser.LoadFromDefinition(definition), ERobotHardwareError);
  }
}

}  // namespace
}  // namespace vantu
