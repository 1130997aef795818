#pragma once

#include <memory>
#include <string>

#include "definitions/Cloneable.h"
#include "definitions/Link.h"
#include "hardware/Sensors.h"

namespace vantu {

class TEnergySource;

// Reads the energy of the battery the body connects it to.
class TBatterySensor : public TCloneable<TBatterySensor, TSensor> {
public:
  std::string CorrespondingBatteryName;
  TLink<TEnergySource> Battery;  // set by the body's ConnectComponents

  TBatterySensor() = default;
  // The copy is not connected to any battery.


  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Reads the battery's raw energy; an unconnected sensor reads 0.
  void Read(const TArena& arena) override;
  void SetBattery(TEnergySource* source) { Battery = source; }
};

}  // namespace vantu
