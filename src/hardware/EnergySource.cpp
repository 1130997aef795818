#include "hardware/EnergySource.h"

#include <cmath>

#include "definitions/ObjectDefinition.h"

namespace vantu {

TEnergySource::TEnergySource() { ComponentKind = ckEnergySource; }

TEnergySource::TEnergySource(const TEnergySource& source) : TEnergySource() {
  Name = source.Name;
  MinEnergy = source.MinEnergy;
  MaxEnergy = source.MaxEnergy;
  InitialEnergy = source.InitialEnergy;
  DischargeRateAtRest = source.DischargeRateAtRest;
  DischargeRateInMotion = source.DischargeRateInMotion;
  ChargeRate = source.ChargeRate;
  Energy = InitialEnergy;
}

std::unique_ptr<TEnergySource> TEnergySource::Create() { return std::make_unique<TEnergySource>(); }

std::unique_ptr<TEnergySource> TEnergySource::CreateCopy(const TEnergySource& source) {
  return std::make_unique<TEnergySource>(source);
}

void TEnergySource::Discharge(double timeStep, double speed) {
  Energy = Energy - (std::fabs(speed) * DischargeRateInMotion + DischargeRateAtRest) * timeStep;
  if (Energy < MinEnergy) Energy = 0.0;
}

void TEnergySource::Charge(double timeStep) {
  Energy = Energy + ChargeRate * timeStep;
  if (Energy > MaxEnergy) Energy = MaxEnergy;
}

void TEnergySource::LoadFromDefinition(const TObjectDefinition& definition) {
  Name = definition.Name;
  MinEnergy = definition.GetReal("MinEnergy");
  MaxEnergy = definition.GetReal("MaxEnergy");
  InitialEnergy = definition.GetReal("InitialEnergy");
  Energy = InitialEnergy;
  DischargeRateAtRest = definition.GetReal("DischargeRateAtRest");
  DischargeRateInMotion = definition.GetReal("DischargeRateInMotion");
  ChargeRate = definition.GetReal("ChargeRate");
}

}  // namespace vantu
