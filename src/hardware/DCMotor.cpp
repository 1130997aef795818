#include "hardware/DCMotor.h"

#include <algorithm>
#include <cmath>

#include "definitions/ObjectDefinition.h"
#include "foundations/Geometry.h"

namespace vantu {

namespace {
// Below this shaft speed the motor counts as standing still.
constexpr double RestSpeed = 1e-10;
// Below this electrical torque at rest static friction is not applied.
constexpr double NegligibleTorque = 1e-6;

double FrictionAtRest(double torque, double coulombFriction) {
  if (std::fabs(torque) <= NegligibleTorque) return torque;
  if (std::fabs(torque) < coulombFriction) return 0.0;
  return torque - Sign(torque) * coulombFriction;
}
}  // namespace

TDCMotor::TDCMotor(const TDCMotor& source)
    : TCloneable(source),
      MaximumVoltage(source.MaximumVoltage),
      TorqueConstant(source.TorqueConstant),
      BackEMFConstant(source.BackEMFConstant),
      ArmatureResistance(source.ArmatureResistance),
      CoulombFriction(source.CoulombFriction),
      ViscousFriction(source.ViscousFriction),
      GearRatio(source.GearRatio),
      GearEfficiency(source.GearEfficiency),
      MaxTorque(source.MaxTorque) {}

void TDCMotor::SetControlSignal(double signal) { Voltage = signal * MaximumVoltage; }

void TDCMotor::UpdateTorque() {
  const double shaftSpeed = GearRatio * AngularSpeed;
  double torque = TorqueConstant * (Voltage - BackEMFConstant * shaftSpeed) / ArmatureResistance;
  if (std::fabs(shaftSpeed) < RestSpeed) {
    torque = FrictionAtRest(torque, CoulombFriction);
  } else {
    torque = torque - (Sign(AngularSpeed) * CoulombFriction + shaftSpeed * ViscousFriction);
  }
  torque = GearEfficiency * GearRatio * torque;
  if (torque > 0.0) {
    torque = std::min(torque, MaxTorque);
  } else if (torque < 0.0) {
    torque = std::max(torque, -MaxTorque);
  }
  Torque = torque;
}

void TDCMotor::LoadFromDefinition(const TObjectDefinition& definition) {
  Name = definition.Name;
  MaximumVoltage = definition.GetReal("MaximumVoltage");
  TorqueConstant = definition.GetReal("TorqueConstant");
  BackEMFConstant = definition.GetReal("BackEMFConstant");
  ArmatureResistance = definition.GetReal("ArmatureResistance");
  ViscousFriction = definition.GetReal("ViscousFriction");
  CoulombFriction = definition.GetReal("CoulombFriction");
  GearRatio = definition.GetReal("GearRatio");
  GearEfficiency = definition.GetReal("GearEfficiency");
  MaxTorque = definition.GetReal("MaxTorque");
}

}  // namespace vantu
