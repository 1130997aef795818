#include "hardware/Sensors.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/Arena.h"
#include "foundations/Geometry.h"
#include "hardware/BatterySensor.h"
#include "hardware/EnergySource.h"
#include "hardware/HardwareError.h"
#include "hardware/IRSensor.h"
#include "hardware/TestDefinitions.h"

namespace vantu {
namespace {

struct ScheduleCase {
  const char* name;
  double timeBetweenReadings;
  double timeStep;
  std::vector<int> dueSteps;  // of steps 1 to 9
};

void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }

class ReadingSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ReadingSchedule, ReadsWhenThePeriodHasPassedAndRestartsAtZero) {
  const ScheduleCase& c = GetParam();
  TSensor sensor;
  sensor.TimeBetweenReadings = c.timeBetweenReadings;
  std::vector<int> due;
  for (int step = 1; step <= 9; ++step) {
    sensor.AdvanceTimer(c.timeStep);
    if (sensor.ReadingDue) due.push_back(step);
    sensor.ReadingDue = false;
  }
  EXPECT_EQ(due, c.dueSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingSchedule,
    ::testing::Values(
        // The timer restarts at 0, not at the remainder: the period is effectively 0.3.
        ScheduleCase{"TwoAndAHalfSteps", 0.25, 0.1, {3, 6, 9}},
        ScheduleCase{"EqualToTheStep", 0.1, 0.1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        ScheduleCase{"NoPeriod", 0.0, 0.1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        ScheduleCase{"FourSteps", 0.4, 0.1, {4, 8}}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) { return info.param.name; });

TEST(Sensor, PoseAddsTheOffsetInWorldAxesAndLeavesTheHeadingUnwrapped) {
  TCoordinates coordinates;
  coordinates.Position.Elements(1) = 1.0;
  coordinates.Position.Elements(2) = 1.0;
  coordinates.Orientation.Elements(3) = 3.0;
  TSensor sensor;
  sensor.RelativePosition.Elements(1) = 0.1;
  sensor.RelativePosition.Elements(3) = 0.2;
  sensor.RelativeDirection.Elements(3) = 1.0;
  sensor.UpdatePose(coordinates);
  EXPECT_DOUBLE_EQ(sensor.AbsolutePosition.Elements(1), 1.1);
  EXPECT_DOUBLE_EQ(sensor.AbsolutePosition.Elements(2), 1.0);
  EXPECT_DOUBLE_EQ(sensor.AbsolutePosition.Elements(3), 0.2);
  EXPECT_DOUBLE_EQ(sensor.AbsoluteDirection.Elements(3), 4.0);
}

TEST(Sensors, UpdateFollowsTheBodyAndReadsOnlyDueSensors) {
  const TArena arena;
  TEnergySource battery;
  battery.Energy = 5.0;
  TSensors sensors;
  for (double period : {0.0, 0.25}) {
    auto sensor = TBatterySensor::Create();
    sensor->TimeBetweenReadings = period;
    sensor->SetBattery(&battery);
    sensors.Add(std::move(sensor));
  }
  TCoordinates coordinates;
  coordinates.Position.Elements(2) = 2.0;
  sensors.Update(coordinates, arena, 0.1);
  EXPECT_EQ(sensors.GetSensor(1)->Readings.Elements(1, 1), 5.0);
  EXPECT_EQ(sensors.GetSensor(2)->Readings.Elements(1, 1), 0.0);
  EXPECT_EQ(sensors.GetSensor(2)->AbsolutePosition.Elements(2), 2.0);
  EXPECT_FALSE(sensors.GetSensor(1)->ReadingDue);
  EXPECT_EQ(sensors.GetSensor(0), nullptr);
  EXPECT_EQ(sensors.GetSensor(3), nullptr);
}

TEST(Sensors, ResetKeepsScheduleAndReadings) {
  TEnergySource battery;
  battery.Energy = 5.0;
  TBatterySensor sensor;
  sensor.SetBattery(&battery);
  sensor.TimeBetweenReadings = 0.25;
  sensor.Read(TArena());
  sensor.AdvanceTimer(0.2);
  sensor.Reset();
  EXPECT_EQ(sensor.TimeSinceReading, 0.2);
  EXPECT_EQ(sensor.Readings.Elements(1, 1), 5.0);
}

TEST(Sensor, CopyTakesReadingsAndPoseButRestartsTheSchedule) {
  TIRSensor sensor;
  sensor.Name = "IR1";
  sensor.Readings = TMatrix(2, 2);
  sensor.Readings.Elements(2, 1) = 0.7;
  sensor.RelativePosition.Elements(1) = 0.3;
  sensor.RelativeDirection.Elements(3) = 0.5;
  sensor.TimeBetweenReadings = 0.25;
  sensor.TimeSinceReading = 0.2;
  sensor.ReadingDue = true;
  sensor.Direction = 0.4;
  sensor.OpeningAngle = 0.6;
  sensor.Range = 0.8;
  sensor.SensorPosition.Elements(2) = 0.9;

  std::unique_ptr<TSensor> copy = sensor.Copy();
  auto& ir = dynamic_cast<TIRSensor&>(*copy);
  EXPECT_EQ(ir.Name, "IR1");
  EXPECT_EQ(ir.Readings.Rows(), 2);
  EXPECT_EQ(ir.Readings.Elements(2, 1), 0.7);
  EXPECT_EQ(ir.RelativePosition.Elements(1), 0.3);
  EXPECT_EQ(ir.RelativeDirection.Elements(3), 0.5);
  EXPECT_EQ(ir.TimeBetweenReadings, 0.25);
  EXPECT_EQ(ir.TimeSinceReading, 0.0);
  EXPECT_FALSE(ir.ReadingDue);
  EXPECT_EQ(ir.Direction, 0.4);
  EXPECT_EQ(ir.OpeningAngle, 0.6);
  EXPECT_EQ(ir.Range, 0.8);
  EXPECT_EQ(ir.SensorPosition.Elements(2), 0.9);

  ir.Readings.Elements(2, 1) = 0.1;
  EXPECT_EQ(sensor.Readings.Elements(2, 1), 0.7);
}

TEST(IRSensor, AReadingMatrixBeyondAMillionReadingsIsALoadError) {
  for (const char* size : {"NumberOfRows = 1000001\n  NumberOfColumns = 1",
                           "NumberOfRows = 100000\n  NumberOfColumns = 100000"}) {
    SCOPED_TRACE(size);
    const TObjectDefinition definition = testing::DefinitionFromText(
        std::string("object IR1: TIRSensor\n  ") + size + "\nend\n");
    TIRSensor sensor;
    EXPECT_THROW(sensor.LoadFromDefinition(definition), ERobotHardwareError);
  }
}

TEST(IRSensor, LoadsItsBeamAndReportsZerosForever) {
  TIRSensor sensor;
  sensor.LoadFromDefinition(testing::DefinitionFromText(R"(
    object IR1: TIRSensor
      RelativePosition = 0.1 0.0 0.2
      RelativeDirection = 0.0 0.0 0.5
      NumberOfRows = 1
      NumberOfColumns = 5
      TimeBetweenReadings = 0.1
      Direction = 0.5
      OpeningAngle = 0.3
      Range = 0.8
    end)"));
  EXPECT_EQ(sensor.Name, "IR1");
  EXPECT_EQ(sensor.SensorPosition.Elements(1), 0.1);
  EXPECT_EQ(sensor.SensorPosition.Elements(3), 0.2);
  EXPECT_EQ(sensor.RelativeDirection.Elements(3), 0.5);
  EXPECT_EQ(sensor.Direction, 0.5);
  EXPECT_EQ(sensor.OpeningAngle, 0.3);
  EXPECT_EQ(sensor.Range, 0.8);
  EXPECT_EQ(sensor.TimeBetweenReadings, 0.1);

  TSensors sensors;
  sensors.Add(sensor.Copy());
  const TArena arena;
  for (int step = 1; step <= 5; ++step) sensors.Update(TCoordinates(), arena, 0.1);
  const TMatrix& readings = sensors.GetSensor(1)->Readings;
  ASSERT_EQ(readings.Rows(), 1);
  ASSERT_EQ(readings.Columns(), 5);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(readings.Elements(1, j), 0.0);
}

TEST(IRSensor, PoseVectorsOfMoreThanThreeValuesGiveTheirFirstThree) {
  TIRSensor sensor;
  sensor.LoadFromDefinition(testing::DefinitionFromText(R"(
    object IR1: TIRSensor
      RelativePosition = 0.1 0.0 0.2 7.0
      RelativeDirection = 0.0 0.0 0.5 9.0 9.0
    end)"));
  const auto copy = sensor.Copy();
  for (const TSensor* loaded :
       {static_cast<const TSensor*>(&sensor), static_cast<const TSensor*>(copy.get())}) {
    const auto& ir = dynamic_cast<const TIRSensor&>(*loaded);
    ASSERT_EQ(ir.RelativePosition.Length(), 3);
    EXPECT_EQ(ir.RelativePosition.Elements(3), 0.2);
    ASSERT_EQ(ir.SensorPosition.Length(), 3);
    EXPECT_EQ(ir.SensorPosition.Elements(1), 0.1);
    ASSERT_EQ(ir.RelativeDirection.Length(), 3);
    EXPECT_EQ(ir.RelativeDirection.Elements(3), 0.5);
  }
}

}  // namespace
}  // namespace vantu
