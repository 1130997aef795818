#include "hardware/DCMotor.h"

#include <ostream>

#include <gtest/gtest.h>

#include "hardware/TestDefinitions.h"

namespace vantu {
namespace {

struct TorqueCase {
  const char* name;
  double voltage;
  double wheelSpeed;
  double expected;
  double maxTorque = 10.0;
  double gearRatio = 1.0;
  double gearEfficiency = 1.0;
  double armatureResistance = 1.0;
};

void PrintTo(const TorqueCase& c, std::ostream* os) { *os << c.name; }

class DCMotorTorque : public ::testing::TestWithParam<TorqueCase> {};

TEST_P(DCMotorTorque, FollowsTheMotorModel) {
  const TorqueCase& c = GetParam();
  TDCMotor motor;
  motor.TorqueConstant = 1.0;
  motor.ArmatureResistance = c.armatureResistance;
  motor.BackEMFConstant = 0.1;
  motor.CoulombFriction = 0.2;
  motor.ViscousFriction = 0.01;
  motor.GearRatio = c.gearRatio;
  motor.GearEfficiency = c.gearEfficiency;
  motor.MaxTorque = c.maxTorque;
  motor.Voltage = c.voltage;
  motor.SetAngularSpeed(c.wheelSpeed);
  motor.UpdateTorque();
  EXPECT_NEAR(motor.Torque, c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DCMotorTorque,
    ::testing::Values(
        // At rest static friction holds torques below the break-away value...
        TorqueCase{"RestBelowBreakAway", 0.1, 0.0, 0.0},
        // ...and takes the Coulomb friction off larger ones, whatever their sign...
        TorqueCase{"RestBeyondBreakAway", 0.5, 0.0, 0.3},
        TorqueCase{"RestBackwards", -0.5, 0.0, -0.3},
        // ...but is not applied to negligible torques.
        TorqueCase{"RestNegligibleTorque", 5e-7, 0.0, 5e-7},
        // A shaft speed below 1e-10 still counts as rest.
        TorqueCase{"CreepCountsAsRest", 0.1, 1e-11, 0.0},
        // Moving: back EMF, then Coulomb friction against the wheel's direction and viscous
        // friction: 1 - 0.1 x 2 - (0.2 + 2 x 0.01).
        TorqueCase{"Moving", 1.0, 2.0, 0.58}, TorqueCase{"MovingBackwards", -1.0, -2.0, -0.58},
        // The gear box scales the shaft speed and the torque: shaft speed 2, then
        // 0.58 x 0.25 x 2.
        TorqueCase{"GearBox", 1.0, 1.0, 0.29, 10.0, 2.0, 0.25},
        TorqueCase{"LimitedBackwards", -7.2, 0.0, -5.0, 5.0},
        TorqueCase{"LimitedForwards", 7.2, 0.0, 5.0, 5.0},
        // A file without MaxTorque gives a motor that never pushes.
        TorqueCase{"NoMaxTorque", 1.0, 0.0, 0.0, 0.0},
        // An infinite torque from a zero resistance is still bounded by the limit.
        TorqueCase{"ZeroResistance", 1.0, 0.0, 10.0, 10.0, 1.0, 1.0, 0.0}),
    [](const ::testing::TestParamInfo<TorqueCase>& info) { return info.param.name; });

TEST(DCMotor, ControlSignalScalesTheMaximumVoltageWithoutLimit) {
  TDCMotor motor;
  motor.MaximumVoltage = 12.0;
  motor.SetControlSignal(0.5);
  EXPECT_DOUBLE_EQ(motor.Voltage, 6.0);
  motor.SetControlSignal(-2.0);
  EXPECT_DOUBLE_EQ(motor.Voltage, -24.0);
}

TEST(DCMotor, LoadsEachKeyIntoItsOwnField) {
  TDCMotor motor;
  motor.LoadFromDefinition(testing::DefinitionFromText(R"(
    object Left: TDCMotor
      MaximumVoltage = 1.5
      TorqueConstant = 2.5
      BackEMFConstant = 3.5
      ArmatureResistance = 4.5
      ViscousFriction = 5.5
      CoulombFriction = 6.5
      GearRatio = 7.5
      gearefficiency = 8.5
    end)"));
  EXPECT_EQ(motor.Name, "Left");
  EXPECT_EQ(motor.MaximumVoltage, 1.5);
  EXPECT_EQ(motor.TorqueConstant, 2.5);
  EXPECT_EQ(motor.BackEMFConstant, 3.5);
  EXPECT_EQ(motor.ArmatureResistance, 4.5);
  EXPECT_EQ(motor.ViscousFriction, 5.5);
  EXPECT_EQ(motor.CoulombFriction, 6.5);
  EXPECT_EQ(motor.GearRatio, 7.5);
  EXPECT_EQ(motor.GearEfficiency, 8.5);
  EXPECT_EQ(motor.MaxTorque, 0.0);  // missing
}

TEST(DCMotor, CopyKeepsTheParametersButStartsAtRest) {
  TDCMotor motor;
  motor.Name = "Left";
  motor.MaximumVoltage = 12.0;
  motor.TorqueConstant = 0.5;
  motor.ArmatureResistance = 2.0;
  motor.GearRatio = 3.0;
  motor.GearEfficiency = 0.9;
  motor.MaxTorque = 4.0;
  motor.SetControlSignal(1.0);
  motor.SetAngularSpeed(0.0);
  motor.UpdateTorque();
  ASSERT_NE(motor.Torque, 0.0);

  std::unique_ptr<TMotor> copy = motor.Copy();
  auto& dc = dynamic_cast<TDCMotor&>(*copy);
  EXPECT_EQ(dc.Name, "Left");
  EXPECT_EQ(dc.Voltage, 0.0);
  EXPECT_EQ(dc.AngularSpeed, 0.0);
  EXPECT_EQ(dc.Torque, 0.0);
  EXPECT_EQ(dc.MaximumVoltage, 12.0);
  EXPECT_EQ(dc.GearEfficiency, 0.9);
  EXPECT_EQ(dc.MaxTorque, 4.0);
  dc.SetControlSignal(1.0);
  dc.UpdateTorque();
  EXPECT_EQ(dc.Torque, motor.Torque);
}

}  // namespace
}  // namespace vantu
