/*
 * Moves a two-wheeled body through single time steps and compares its motion, battery charge and
 * wiring with values worked out by hand. In the fixture tests the torques are written straight
 * into the motors; Move then turns them into speed, turning rate and pose. Speed and turning rate
 * change first and the pose follows from the new values. Move relies on the effective mass and
 * inertia, so ComputeDerivedParameters has to run again after a change to the mass data or a wheel
 * radius.
 */
#include "hardware/DifferentiallySteeredBody.h"

#include <gtest/gtest.h>

#include "arena/Arena.h"
#include "foundations/Geometry.h"
#include "hardware/BatterySensor.h"
#include "hardware/DCMotor.h"
#include "hardware/IRSensor.h"

namespace vantu {
namespace {

// A body whose two plain motors deliver whatever torque a test writes into them.
class DifferentiallySteeredBodyTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The order of adding fixes the sides: motor 1, counted from 1, is the left one and motor 2
    // the right one.
    body.Motors.Add(TMotor::Create());
    body.Motors.Add(TMotor::Create());
    // Effective mass 4 x 0.5 = 2; effective inertia 0.5 x 0.1 / 0.2^2 = 1.25.
    body.Mass = 4.0;
    body.Radius = 0.2;
    body.MomentOfInertia = 0.1;
    body.ComputeDerivedParameters();
  }

  void SetTorques(double left, double right) {
    body.Motors.GetMotor(1)->Torque = left;
    body.Motors.GetMotor(2)->Torque = right;
  }

  // The accessors return references, so a test can set a starting state as well as read a result.
  // Element 3 of orientation and angular velocity belongs to the vertical axis.
  double& X() { return body.Coordinates.Position.Elements(1); }
  double& Heading() { return body.Coordinates.Orientation.Elements(3); }
  double& Turning() { return body.Coordinates.AngularVelocity.Elements(3); }

  TArena arena;
  TDifferentiallySteeredBody body;
};

// The torques add up to an acceleration of (1 + 1) / 2 = 1. The position uses the new speed: 0.1 x
// 0.1 = 0.01, then 0.01 + 0.2 x 0.1 = 0.03.
TEST_F(DifferentiallySteeredBodyTest, FirstStepsFromRestUnderEqualTorques) {
  SetTorques(1.0, 1.0);
  body.Move(arena, 0.1);
  EXPECT_DOUBLE_EQ(body.Speed, 0.1);
  EXPECT_EQ(Heading(), 0.0);
  EXPECT_DOUBLE_EQ(X(), 0.01);
  EXPECT_DOUBLE_EQ(body.Coordinates.Velocity.Elements(1), 0.1);
  EXPECT_EQ(body.DistanceTraveled, 0.0);  // the first step after a reset adds nothing

  body.Move(arena, 0.1);
  EXPECT_DOUBLE_EQ(body.Speed, 0.2);
  EXPECT_DOUBLE_EQ(X(), 0.03);
  EXPECT_DOUBLE_EQ(body.DistanceTraveled, 0.02);
  EXPECT_EQ(body.Coordinates.Position.Elements(2), 0.0);
  EXPECT_DOUBLE_EQ(body.Shape->Position.Elements(1), 0.03);
}

TEST_F(DifferentiallySteeredBodyTest, OppositeTorquesTurnOnTheSpot) {
  // The effective inertia follows the left radius: 0.05 x 0.1 / 0.2^2 = 0.125. Without the second
  // ComputeDerivedParameters it would stay 1.25, and the torque difference of 2 would give a
  // turning rate of 0.16 instead of 1.6.
  body.LeftWheel.SetRadius(0.05);
  body.ComputeDerivedParameters();
  EXPECT_DOUBLE_EQ(body.EffectiveInertia, 0.125);
  SetTorques(-1.0, 1.0);
  body.Move(arena, 0.1);
  EXPECT_EQ(body.Speed, 0.0);
  EXPECT_DOUBLE_EQ(Turning(), 1.6);   // angular acceleration 16
  EXPECT_DOUBLE_EQ(Heading(), 0.16);  // the new rate turns the heading at once
  EXPECT_EQ(X(), 0.0);
}

// 3.1 + 0.1 = 3.2 lies beyond pi, so a full turn is taken off and the heading ends near -3.083.
TEST_F(DifferentiallySteeredBodyTest, HeadingIsWrappedOncePerStep) {
  Heading() = 3.1;
  Turning() = 1.0;
  body.Move(arena, 0.1);
  EXPECT_DOUBLE_EQ(Heading(), 3.1 + 0.1 - TwoPi);
  EXPECT_EQ(Turning(), 1.0);
}

TEST_F(DifferentiallySteeredBodyTest, DampingActsOnTheRatesAtTheStartOfTheStep) {
  body.Alpha = 2.0;
  body.Beta = 1.25;
  body.Speed = 1.0;
  Turning() = 1.0;
  body.Move(arena, 0.1);
  EXPECT_DOUBLE_EQ(body.Speed, 0.9);
  EXPECT_DOUBLE_EQ(Turning(), 0.9);
}

// Distance is a signed sum, not a path length: the steps are -0.01 and -0.02, and the first is not
// counted.
TEST_F(DifferentiallySteeredBodyTest, ReversingMakesTheDistanceShrink) {
  SetTorques(-1.0, -1.0);
  body.Move(arena, 0.1);
  body.Move(arena, 0.1);
  EXPECT_DOUBLE_EQ(body.Speed, -0.2);
  EXPECT_DOUBLE_EQ(X(), -0.03);
  EXPECT_DOUBLE_EQ(body.DistanceTraveled, -0.02);
}

// The drain is 0.015. The speed before the step, 0, would drain only 0.01, so discharging before
// the speed update fails here.
TEST_F(DifferentiallySteeredBodyTest, MoveDrainsTheBatteryAtTheNewSpeed) {
  body.EnergySource->Energy = 10.0;
  body.EnergySource->DischargeRateAtRest = 0.1;
  body.EnergySource->DischargeRateInMotion = 0.5;
  SetTorques(1.0, 1.0);
  body.Move(arena, 0.1);
  EXPECT_DOUBLE_EQ(body.EnergySource->Energy, 10.0 - (0.1 * 0.5 + 0.1) * 0.1);
}

// Motor torques survive a reset, so the next Move applies the old ones unless the caller clears
// them.
TEST_F(DifferentiallySteeredBodyTest, ResetReturnsToTheStartButKeepsMotorStates) {
  body.InitialPosition.Elements(1) = 1.0;
  body.InitialPosition.Elements(3) = 0.5;
  body.EnergySource->InitialEnergy = 8.0;
  SetTorques(1.0, -1.0);
  body.Move(arena, 0.1);
  body.Move(arena, 0.1);
  body.Reset();
  EXPECT_EQ(X(), 1.0);
  EXPECT_EQ(body.Coordinates.Position.Elements(3), 0.5);
  EXPECT_EQ(Heading(), 0.0);
  EXPECT_EQ(Turning(), 0.0);
  EXPECT_EQ(body.Coordinates.Velocity.Elements(1), 0.0);
  EXPECT_EQ(body.Speed, 0.0);
  EXPECT_EQ(body.DistanceTraveled, 0.0);
  EXPECT_FALSE(body.HasMoved);
  EXPECT_EQ(body.EnergySource->Energy, 8.0);
  EXPECT_EQ(body.Motors.GetMotor(1)->Torque, 1.0);

  // After a reset the first step adds no distance again.
  body.Move(arena, 0.1);
  EXPECT_EQ(body.DistanceTraveled, 0.0);
}

// Sensor 1 is of another kind and has to be passed over. The sensor only borrows the battery,
// which the body goes on owning.
TEST_F(DifferentiallySteeredBodyTest, ConnectComponentsWiresTheFirstBatterySensorAndTheCylinder) {
  body.Sensors.Add(TIRSensor::Create());
  body.Sensors.Add(TBatterySensor::Create());
  body.Sensors.Add(TBatterySensor::Create());
  body.Height = 0.3;
  body.InitialPosition.Elements(2) = 2.0;
  // With the current x at 5, the checks below show that the shape is placed at InitialPosition and
  // not at the current pose.
  Heading() = 1.0;
  X() = 5.0;
  body.ConnectComponents();
  EXPECT_EQ(dynamic_cast<TBatterySensor&>(*body.Sensors.GetSensor(2)).Battery,
            body.EnergySource.get());
  EXPECT_EQ(dynamic_cast<TBatterySensor&>(*body.Sensors.GetSensor(3)).Battery, nullptr);
  EXPECT_EQ(body.Shape->Height, 0.3);
  EXPECT_EQ(body.Shape->Radius, 0.2);
  EXPECT_EQ(body.Shape->Position.Elements(1), 0.0);
  EXPECT_EQ(body.Shape->Position.Elements(2), 2.0);
}

TEST_F(DifferentiallySteeredBodyTest, CopySharesNothingAndCarriesTheCurrentPose) {
  body.Sensors.Add(TBatterySensor::Create());
  body.Sensors.GetSensor(1)->Name = "Power";
  body.Name = "Body";
  body.InitialPosition.Elements(1) = 1.0;
  body.Height = 0.3;
  body.Alpha = 0.5;
  body.Beta = 0.25;
  body.LeftWheel.Width = body.RightWheel.Width = 0.02;
  body.RightWheel.SetRadius(0.4);
  body.EnergySource->InitialEnergy = 8.0;
  body.Reset();
  body.ConnectComponents();
  // Unequal torques make the body drive and turn, so the pose to be copied differs from the
  // initial one in both x and heading.
  SetTorques(1.0, 2.0);
  body.Move(arena, 0.1);
  body.Move(arena, 0.1);

  std::unique_ptr<TBody> copy = body.Copy();
  auto& copied = dynamic_cast<TDifferentiallySteeredBody&>(*copy);
  EXPECT_EQ(copied.Name, "Body");
  EXPECT_EQ(copied.Coordinates.Position.Elements(1), X());
  EXPECT_EQ(copied.Coordinates.Orientation.Elements(3), Heading());
  EXPECT_EQ(copied.InitialPosition.Elements(1), 1.0);
  EXPECT_EQ(copied.Shape->Position.Elements(1), 1.0);
  EXPECT_EQ(copied.Shape->Height, 0.3);
  EXPECT_EQ(copied.DistanceTraveled, 0.0);
  EXPECT_EQ(copied.Speed, 0.0);
  EXPECT_FALSE(copied.HasMoved);
  EXPECT_EQ(copied.Mass, 4.0);
  EXPECT_EQ(copied.EffectiveMass, body.EffectiveMass);
  EXPECT_EQ(copied.EffectiveInertia, body.EffectiveInertia);
  EXPECT_EQ(copied.Alpha, 0.5);
  EXPECT_EQ(copied.Beta, 0.25);
  EXPECT_EQ(copied.RightWheel.Radius, 0.4);
  EXPECT_EQ(copied.LeftWheel.Width, 0.02);
  EXPECT_EQ(copied.EnergySource->Energy, 8.0);
  ASSERT_EQ(copied.Sensors.Count(), 1);
  ASSERT_EQ(copied.Motors.Count(), 2);
  EXPECT_EQ(copied.Sensors.GetSensor(1)->Name, "Power");
  EXPECT_NE(copied.Sensors.GetSensor(1), body.Sensors.GetSensor(1));
  EXPECT_NE(copied.Motors.GetMotor(1), body.Motors.GetMotor(1));
  EXPECT_NE(copied.EnergySource.get(), body.EnergySource.get());
  EXPECT_NE(copied.Shape.get(), body.Shape.get());
  // A copied pointer would refer to the source's battery, so the copy starts unconnected and needs
  // its own ConnectComponents call.
  EXPECT_EQ(dynamic_cast<TBatterySensor&>(*copied.Sensors.GetSensor(1)).Battery, nullptr);

  // Driving the copy leaves the source where it was.
  const double sourceX = X();
  const double sourceEnergy = body.EnergySource->Energy;
  copied.Reset();
  copied.Motors.GetMotor(1)->Torque = copied.Motors.GetMotor(2)->Torque = 3.0;
  copied.Move(arena, 0.1);
  copied.Move(arena, 0.1);
  EXPECT_EQ(X(), sourceX);
  EXPECT_EQ(body.EnergySource->Energy, sourceEnergy);
  EXPECT_EQ(body.Motors.GetMotor(1)->Torque, 1.0);
  EXPECT_EQ(body.Shape->Position.Elements(1), sourceX);
}

TEST(DifferentiallySteeredBody, UpdateMotorsGivesEachWheelItsSpeedThenUpdatesTheTorques) {
  TDifferentiallySteeredBody body;
  // Motors without friction whose torque at zero voltage is minus the wheel speed.
  for (int i = 0; i < 2; ++i) {
    auto motor = TDCMotor::Create();
    motor->TorqueConstant = motor->ArmatureResistance = motor->BackEMFConstant = 1.0;
    motor->GearRatio = motor->GearEfficiency = 1.0;
    // The limit has to be set, because a MaxTorque of 0 holds the torque at 0; 100 stays well
    // clear of 4.8.
    motor->MaxTorque = 100.0;
    body.Motors.Add(std::move(motor));
  }
  body.Radius = 0.2;
  body.RightWheel.SetRadius(0.25);
  body.Speed = 1.0;
  body.Coordinates.AngularVelocity.Elements(3) = 2.0;
  // Torques computed before the wheel speeds are handed over would come out as 0, not -1.6 and
  // -4.8.
  body.UpdateMotors();
  // (1 - 2 x 0.2 x 0.5) / 0.5 and (1 + 2 x 0.2 x 0.5) / 0.25
  EXPECT_DOUBLE_EQ(body.Motors.GetMotor(1)->AngularSpeed, 1.6);
  EXPECT_DOUBLE_EQ(body.Motors.GetMotor(2)->AngularSpeed, 4.8);
  EXPECT_DOUBLE_EQ(body.Motors.GetMotor(1)->Torque, -1.6);
  EXPECT_DOUBLE_EQ(body.Motors.GetMotor(2)->Torque, -4.8);
}

}  // namespace
}  // namespace vantu
