#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "hardware/Motors.h"

namespace vantu {

// Permanent-magnet DC motor with armature resistance, back EMF, Coulomb and viscous friction,
// a gear box and a torque limit.
class TDCMotor : public TCloneable<TDCMotor, TMotor> {
public:
  double Voltage = 0.0;  // set from the control signal; not a file key
  double MaximumVoltage = 0.0;
  double TorqueConstant = 0.0;
  double BackEMFConstant = 0.0;
  double ArmatureResistance = 0.0;
  double CoulombFriction = 0.0;
  double ViscousFriction = 0.0;
  double GearRatio = 0.0;
  double GearEfficiency = 0.0;
  double MaxTorque = 0.0;

  TDCMotor() = default;
  // Copies the nine parameters; voltage, speed and torque start at 0, as every trial starts
  // from rest.
  TDCMotor(const TDCMotor& source);


  // Voltage := signal x MaximumVoltage; the signal is not limited here.
  void SetControlSignal(double signal) override;
  void UpdateTorque() override;
  void LoadFromDefinition(const TObjectDefinition& definition) override;
};

}  // namespace vantu
