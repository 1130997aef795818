#include "hardware/Body.h"

#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "definitions/DododozarObjects.h"
#include "hardware/BatterySensor.h"
#include "hardware/DCMotor.h"
#include "hardware/DifferentiallySteeredBody.h"
#include "hardware/HardwareClasses.h"
#include "hardware/LaserRangeFinder.h"
#include "hardware/TestDefinitions.h"

namespace vantu {
namespace {

// Creates the body by its class name and loads it, as the robot loader does.
std::unique_ptr<TBody> LoadBody(const TObjectDefinition& definition) {
  RegisterRobotHardwareClasses();
  auto body =
      ComponentAs<TBody>(CreateComponent(definition.TypeName), definition.TypeName, "Robot");
  body->LoadFromDefinition(definition);
  return body;
}

TEST(Body, LoadsKeysAndComponentsInFileOrder) {
  const std::unique_ptr<TBody> loaded = LoadBody(testing::DefinitionFromFile("Body.txt"));
  auto& body = dynamic_cast<TDifferentiallySteeredBody&>(*loaded);
  EXPECT_EQ(body.Name, "Body");
  EXPECT_EQ(body.InitialPosition.Elements(1), 1.0);
  EXPECT_EQ(body.InitialPosition.Elements(2), 2.0);
  EXPECT_EQ(body.Coordinates.Position.Elements(2), 2.0);
  EXPECT_EQ(body.Mass, 4.0);
  EXPECT_EQ(body.Radius, 0.2);
  EXPECT_EQ(body.MomentOfInertia, 0.1);
  EXPECT_EQ(body.LeftWheel.Radius, 0.05);
  EXPECT_EQ(body.RightWheel.Radius, 0.05);
  EXPECT_EQ(body.LeftWheel.Width, 0.02);
  EXPECT_EQ(body.RightWheel.Width, 0.02);
  EXPECT_EQ(body.Height, 0.3);
  EXPECT_EQ(body.Alpha, 0.5);
  EXPECT_EQ(body.Beta, 0.25);
  EXPECT_DOUBLE_EQ(body.EffectiveMass, 0.2);
  EXPECT_DOUBLE_EQ(body.EffectiveInertia, 0.125);

  ASSERT_EQ(body.Motors.Count(), 2);
  EXPECT_EQ(dynamic_cast<TDCMotor&>(*body.Motors.GetMotor(1)).MaximumVoltage, 12.0);
  EXPECT_EQ(dynamic_cast<TDCMotor&>(*body.Motors.GetMotor(2)).MaximumVoltage, 6.0);
  ASSERT_EQ(body.Sensors.Count(), 2);
  EXPECT_NE(dynamic_cast<TLaserRangeFinder*>(body.Sensors.GetSensor(1)), nullptr);
  EXPECT_EQ(body.Sensors.GetSensor(2)->Name, "Power");
  // The last battery block wins; a body nested in the body is not used.
  EXPECT_EQ(body.EnergySource->Name, "Main");
  EXPECT_EQ(body.EnergySource->Energy, 9.0);
}

TEST(Body, WithoutPositionStartsAtTheOrigin) {
  const auto body = LoadBody(testing::DefinitionFromText(R"(
    object Body: TDifferentiallySteeredBody
      object L: TDCMotor end
      object R: TDCMotor end
    end)"));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(body->InitialPosition.Elements(i), 0.0);
}

struct LoadErrorCase {
  const char* name;
  const char* text;
  const char* message;
};

void PrintTo(const LoadErrorCase& c, std::ostream* os) { *os << c.name; }

class BodyLoadError : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(BodyLoadError, NamesWhatIsWrong) {
  const LoadErrorCase& c = GetParam();
  const TObjectDefinition definition = testing::DefinitionFromText(c.text);
  try {
    LoadBody(definition);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
  }
}

#define TWO_MOTORS "object L: TDCMotor end\n object R: TDCMotor end\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyLoadError,
    ::testing::Values(
        LoadErrorCase{"PlainBody", "object B: TBody\n" TWO_MOTORS "end\n",
                      "Body B: class TBody cannot move"},
        LoadErrorCase{"PlainMotor",
                      "object B: TDifferentiallySteeredBody\n object M: TMotor end\nend\n",
                      "Motor M: class TMotor has no motor model"},
        LoadErrorCase{"PlainSensor",
                      "object B: TDifferentiallySteeredBody\n" TWO_MOTORS
                      " object S: TSensor end\nend\n",
                      "Sensor S: class TSensor has no reading of its own"},
        LoadErrorCase{"OneRay",
                      "object B: TDifferentiallySteeredBody\n" TWO_MOTORS
                      " object Laser: TLaserRangeFinder\n  NumberOfRayAngles = 1\n end\nend\n",
                      "Laser range finder Laser needs NumberOfRayAngles of at least 2, not 1"},
        LoadErrorCase{"OneMotor",
                      "object B: TDifferentiallySteeredBody\n object L: TDCMotor end\nend\n",
                      "Body B needs two motors (left and right), not 1"},
        LoadErrorCase{"ShortPosition",
                      "object B: TDifferentiallySteeredBody\n Position = 1.0 2.0\n" TWO_MOTORS
                      "end\n",
                      "Position of body B must give three values"},
        LoadErrorCase{"ShortSensorDirection",
                      "object B: TDifferentiallySteeredBody\n" TWO_MOTORS
                      " object IR: TIRSensor\n  RelativeDirection = 1 2\n end\nend\n",
                      "RelativeDirection of sensor IR must give three values"},
        LoadErrorCase{"UnknownClass",
                      "object B: TDifferentiallySteeredBody\n object W: TWheelbarrow end\nend\n",
                      "Class TWheelbarrow not found"}),
    [](const ::testing::TestParamInfo<LoadErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vantu
