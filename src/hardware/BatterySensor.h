#pragma once

#include <memory>
#include <string>

#include "hardware/Sensors.h"

namespace vantu {

class TEnergySource;

// Reads the energy of the battery the body connects it to.
class TBatterySensor : public TSensor {
public:
  std::string CorrespondingBatteryName;
  TEnergySource* Battery = nullptr;  // not owned; set by the body's ConnectComponents

  TBatterySensor() = default;
  // The copy is not connected to any battery.
  TBatterySensor(const TBatterySensor& source);

  static std::unique_ptr<TBatterySensor> Create();
  static std::unique_ptr<TBatterySensor> CreateCopy(const TBatterySensor& source);
  std::unique_ptr<TSensor> Copy() const override;

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Reads the battery's raw energy; an unconnected sensor reads 0.
  void Read(const TArena& arena) override;
  void SetBattery(TEnergySource* source) { Battery = source; }
};

}  // namespace vantu
