#include "agent/SensorLayout.h"

#include <gtest/gtest.h>

#include "agent/Robot.h"
#include "brain/BrainTestSupport.h"
#include "hardware/DifferentiallySteeredBody.h"
#include "hardware/IRDetector.h"
#include "hardware/IRSensor.h"
#include "hardware/LaserRangeFinder.h"

namespace vantu {
namespace {

template <typename TSensorClass>
std::unique_ptr<TSensor> sensorFromText(const std::string& text) {
  auto sensor = std::make_unique<TSensorClass>();
  sensor->LoadFromDefinition(testing::DefinitionFromText(text));
  return sensor;
}

// A body of radius 0.25 m with a laser turned half a radian left, a beacon eye and a left IR.
std::unique_ptr<TRobot> sensingRobot() {
  auto robot = TRobot::Create();
  auto body = std::make_unique<TDifferentiallySteeredBody>();
  body->Radius = 0.25;
  body->LeftWheel.Radius = 0.05;
  body->Sensors.Add(sensorFromText<TLaserRangeFinder>(R"(object Laser: TLaserRangeFinder
  RelativePosition = 0.0 0.0 0.2
  RelativeDirection = 0.0 0.0 0.5
  TimeBetweenReadings = 0.1
  MinimumRelativeAngle = -1.0
  MaximumRelativeAngle = 1.0
  SweepDirection = -1
  Range = 2.0
  NumberOfRayAngles = 5
end
)"));
  body->Sensors.Add(sensorFromText<TIRDetector>(R"(object Eye: TIRDetector
  RelativePosition = 0.1 0.0 0.2
  TimeBetweenReadings = 0.1
  OpeningAngle = 1.0
  MaximumSignalValue = 4.0
end
)"));
  body->Sensors.Add(sensorFromText<TIRSensor>(R"(object LeftIR: TIRSensor
  RelativePosition = 0.14 0.14 0.1
  NumberOfRows = 1
  NumberOfColumns = 1
  Direction = 0.8
  OpeningAngle = 0.5
  Range = 0.3
end
)"));
  robot->Body = std::move(body);
  return robot;
}

TEST(SensorLayoutTest, EachSensorKeepsItsNamePlaceAndWhatItSenses) {
  const TSensorLayout layout = SensorLayoutOf(*sensingRobot());
  EXPECT_DOUBLE_EQ(layout.BodyRadius, 0.25);
  EXPECT_DOUBLE_EQ(layout.WheelOffset, 0.125);
  EXPECT_DOUBLE_EQ(layout.WheelRadius, 0.05);

  ASSERT_EQ(layout.Lasers.size(), 1u);
  const TSensorPlacement& laser = layout.Lasers[0];
  EXPECT_EQ(laser.Name, "Laser");
  ASSERT_EQ(laser.Directions.size(), 5u);  // from its own direction, whichever way it sweeps
  EXPECT_DOUBLE_EQ(laser.Directions.front(), -0.5);
  EXPECT_DOUBLE_EQ(laser.Directions[2], 0.5);
  EXPECT_DOUBLE_EQ(laser.Range, 2.0);

  ASSERT_EQ(layout.BeaconDetectors.size(), 1u);
  EXPECT_EQ(layout.BeaconDetectors[0].Name, "Eye");
  EXPECT_DOUBLE_EQ(layout.BeaconDetectors[0].X, 0.1);
  EXPECT_DOUBLE_EQ(layout.BeaconDetectors[0].Opening, 1.0);
  EXPECT_DOUBLE_EQ(layout.BeaconDetectors[0].Range, 0.0);

  ASSERT_EQ(layout.IRSensors.size(), 1u);
  const TSensorPlacement& ir = layout.IRSensors[0];
  EXPECT_EQ(ir.Name, "LeftIR");
  EXPECT_DOUBLE_EQ(ir.Y, 0.14);
  EXPECT_EQ(ir.Directions, std::vector<double>{0.8});
  EXPECT_DOUBLE_EQ(ir.Opening, 0.5);
  EXPECT_DOUBLE_EQ(ir.Range, 0.3);
}

TEST(SensorLayoutTest, ARobotWithoutABodyHasAnEmptyLayout) {
  const TSensorLayout layout = SensorLayoutOf(*TRobot::Create());
  EXPECT_EQ(layout.BodyRadius, 0.0);
  EXPECT_TRUE(layout.Lasers.empty() && layout.IRSensors.empty());
}

}  // namespace
}  // namespace vantu
