#pragma once

#include <memory>

#include "definitions/DododozarObjects.h"

namespace vantu {

class TObjectDefinition;

// The robot's battery: drains with time and speed, refilled only by charging.
class TEnergySource : public TDododozarObject {
public:
  double Energy = 0.0;
  double MinEnergy = 0.0;  // an energy that falls below it becomes 0
  double MaxEnergy = 0.0;  // ceiling for charging
  double InitialEnergy = 0.0;
  double DischargeRateAtRest = 0.0;
  double DischargeRateInMotion = 0.0;  // per unit of speed magnitude
  double ChargeRate = 0.0;

  TEnergySource();
  ~TEnergySource() override = default;
  // Copies the settings; a copy is a fresh battery whose energy is the initial energy.
  TEnergySource(const TEnergySource& source);
  TEnergySource& operator=(const TEnergySource&) = delete;

  static std::unique_ptr<TEnergySource> Create();
  // The copy starts full, at InitialEnergy.
  static std::unique_ptr<TEnergySource> CreateCopy(const TEnergySource& source);

  virtual void Discharge(double timeStep, double speed);
  void Charge(double timeStep);
  void Reset() { Energy = InitialEnergy; }
  void LoadFromDefinition(const TObjectDefinition& definition);
};

}  // namespace vantu
