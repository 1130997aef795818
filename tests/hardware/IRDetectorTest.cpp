/*
 * Places beacons and wall panels around an infrared detector and checks the signal and beacon
 * distance it reports. Each visible beacon inside the cone gives cos(phi) / r^2, capped at
 * MaximumSignalValue, and the reading is the mean of these signals. A detector gathers the arena's
 * beacons at its first Read, so a scene has to be complete by then, and UpdatePose has to come
 * before Read for the cone to point the right way.
 */
#include "hardware/IRDetector.h"

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/Geometry.h"
#include "hardware/TestArena.h"
#include "hardware/TestDefinitions.h"

namespace vantu {
namespace {

using testing::AddBeacon;
using testing::AddPanel;

// The distance reported when no beacon is in view, or when the last one in the cone is hidden.
constexpr double NoBeacon = 1e10;

struct Panel {
  double x1, y1, x2, y2;
};

// The members with defaults stand last, so a case without walls can leave them out.
struct ConeCase {
  const char* name;
  std::vector<std::pair<double, double>> beacons;
  double openingAngle;
  double expectedReading;
  double expectedDistance;
  std::vector<Panel> panels = {};
  double maximumSignal = 1.0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConeCase; failures then show the case name instead of raw bytes.
void PrintTo(const ConeCase& c, std::ostream* os) { *os << c.name; }

class IRDetectorCone : public ::testing::TestWithParam<ConeCase> {};

// The detector sits at the origin, heading along +x.
TEST_P(IRDetectorCone, AveragesTheCappedSignalsOfTheBeaconsItSees) {
  const ConeCase& c = GetParam();
  TArena arena;
  for (const Panel& p : c.panels) AddPanel(arena, p.x1, p.y1, p.x2, p.y2);
  for (const auto& [x, y] : c.beacons) AddBeacon(arena, x, y);
  TIRDetector detector;
  detector.OpeningAngle = c.openingAngle;
  detector.MaximumSignalValue = c.maximumSignal;
  detector.RelativePosition.Elements(3) = 0.5;
  // A default pose is the origin with heading 0. The detector then sits 0.5 above the floor, where
  // the panels can block its view.
  detector.UpdatePose(TCoordinates());
  detector.Read(arena);
  EXPECT_NEAR(detector.Readings.Elements(1, 1), c.expectedReading, 1e-12);
  EXPECT_NEAR(detector.BeaconDistance, c.expectedDistance, 1e-12);
}

// OpeningAngle is the full width of the cone. The beacon at (2, 2) lies pi/4, about 0.785, off the
// axis: half of pi/2 just includes it, half of 1.5 does not. Beacons beside or behind the detector
// are ignored even with a full-circle cone. Hidden beacons do not enter the mean: LastBeaconHidden
// reads 0.25, not 0.125.
INSTANTIATE_TEST_SUITE_P(
    Cases, IRDetectorCone,
    ::testing::Values(
        ConeCase{"Ahead", {{2.0, 0.0}}, 1.0, 0.25, 2.0},
        ConeCase{"CloseSignalIsCapped", {{0.5, 0.0}}, 1.0, 1.0, 0.5},
        // A beacon exactly on the cone's edge counts, with the signal cos(phi) / r^2.
        ConeCase{"OnTheEdge", {{2.0, 2.0}}, HalfPi, std::cos(Pi / 4) / 8, std::sqrt(8.0)},
        ConeCase{"OutsideTheCone", {{2.0, 2.0}}, 1.5, 0.0, NoBeacon},
        ConeCase{"Beside", {{0.0, 2.0}}, TwoPi, 0.0, NoBeacon},
        ConeCase{"Behind", {{-2.0, 0.0}}, TwoPi, 0.0, NoBeacon},
        // Signals 0.2 and 0.6: the mean, not the sum.
        ConeCase{"MeanOfTwo",
                 {{std::sqrt(5.0), 0.0}, {std::sqrt(5.0 / 3.0), 0.0}},
                 1.0,
                 0.4,
                 std::sqrt(5.0 / 3.0)},
        ConeCase{"Hidden", {{2.0, 0.0}}, 1.0, 0.0, NoBeacon, {{1.0, -1.0, 1.0, 1.0}}},
        ConeCase{"WallBeyond", {{2.0, 0.0}}, 1.0, 0.25, 2.0, {{3.0, -1.0, 3.0, 1.0}}},
        // The last beacon inside the cone decides the distance, even when it is hidden.
        ConeCase{"LastBeaconHidden",
                 {{2.0, 0.0}, {3.0, 1.0}},
                 2.0,
                 0.25,
                 NoBeacon,
                 {{2.5, 0.5, 2.5, 1.5}}}),
    [](const ::testing::TestParamInfo<ConeCase>& info) { return info.param.name; });

class IRDetectorTest : public ::testing::Test {
protected:
  // Takes the sensor as a parameter so that a copy can be read in the same arena as the original.
  void ReadAt(TIRDetector& sensor, double heading) {
    TCoordinates coordinates;
    coordinates.Orientation.Elements(3) = heading;
    sensor.UpdatePose(coordinates);
    sensor.Read(arena);
  }

  TArena arena;
  TIRDetector detector;

  void SetUp() override {
    detector.OpeningAngle = 1.0;
    detector.MaximumSignalValue = 1.0;
  }
};

// At heading 0 the beacon is a quarter turn off the axis, far outside the half angle of 0.5. At
// pi/2 it is straight ahead and gives 1 / 2^2 = 0.25.
TEST_F(IRDetectorTest, ConeTurnsWithTheHeading) {
  AddBeacon(arena, 0.0, 2.0);
  ReadAt(detector, 0.0);
  EXPECT_EQ(detector.Readings.Elements(1, 1), 0.0);
  ReadAt(detector, HalfPi);
  EXPECT_NEAR(detector.Readings.Elements(1, 1), 0.25, 1e-12);
  EXPECT_NEAR(detector.BeaconDistance, 2.0, 1e-12);
}

TEST_F(IRDetectorTest, InactiveBeaconsAreIgnored) {
  AddBeacon(arena, 2.0, 0.0).Active = false;
  ReadAt(detector, 0.0);
  EXPECT_EQ(detector.Readings.Elements(1, 1), 0.0);
  EXPECT_EQ(detector.BeaconDistance, NoBeacon);
}

// The copy is made before the second beacon is added and starts with an empty list, so its own
// first Read finds both. The near beacon's 1 / 0.5^2 = 4 is capped at 1, and the mean becomes
// 0.625.
TEST_F(IRDetectorTest, BeaconsAreCollectedOnceAndNeverCopied) {
  AddBeacon(arena, 2.0, 0.0);
  ReadAt(detector, 0.0);
  std::unique_ptr<TSensor> copy = detector.Copy();
  AddBeacon(arena, 0.5, 0.0);

  ReadAt(detector, 0.0);
  EXPECT_EQ(detector.BeaconCount(), 1);
  EXPECT_DOUBLE_EQ(detector.Readings.Elements(1, 1), 0.25);

  auto& copied = dynamic_cast<TIRDetector&>(*copy);
  EXPECT_EQ(copied.BeaconCount(), 0);
  EXPECT_EQ(copied.Slices, nullptr);
  EXPECT_DOUBLE_EQ(copied.Readings.Elements(1, 1), 0.25);
  ReadAt(copied, 0.0);
  EXPECT_EQ(copied.BeaconCount(), 2);
  EXPECT_DOUBLE_EQ(copied.Readings.Elements(1, 1), (0.25 + 1.0) / 2);
}

TEST(IRDetector, LoadReadsItsKeysAndKeepsOneReading) {
  TIRDetector detector;
  detector.LoadFromDefinition(testing::DefinitionFromText(R"(
    object Eye: TIRDetector
      RelativePosition = 0.0 0.0 0.4
      NumberOfRows = 3
      NumberOfColumns = 2
      OpeningAngle = 0.8
      MaximumSignalValue = 2.5
    end)"));
  EXPECT_EQ(detector.Name, "Eye");
  EXPECT_EQ(detector.OpeningAngle, 0.8);
  EXPECT_EQ(detector.MaximumSignalValue, 2.5);
  // The row and column counts in the definition are overridden, since the detector writes a single
  // value.
  EXPECT_EQ(detector.Readings.Rows(), 1);
  EXPECT_EQ(detector.Readings.Columns(), 1);
}

}  // namespace
}  // namespace vantu
