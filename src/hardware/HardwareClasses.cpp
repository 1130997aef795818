#include "hardware/HardwareClasses.h"

#include "definitions/DododozarObjects.h"
#include "hardware/BatterySensor.h"
#include "hardware/Body.h"
#include "hardware/DCMotor.h"
#include "hardware/DifferentiallySteeredBody.h"
#include "hardware/EnergySource.h"
#include "hardware/IRDetector.h"
#include "hardware/IRSensor.h"
#include "hardware/LaserRangeFinder.h"
#include "hardware/Motors.h"
#include "hardware/Sensors.h"

namespace vantu {

void RegisterRobotHardwareClasses() {
  RegisterClass<TBody>("TBody");
  RegisterClass<TDifferentiallySteeredBody>("TDifferentiallySteeredBody");
  RegisterClass<TMotor>("TMotor");
  RegisterClass<TDCMotor>("TDCMotor");
  RegisterClass<TEnergySource>("TEnergySource");
  RegisterClass<TBatterySensor>("TBatterySensor");
  RegisterClass<TSensor>("TSensor");
  RegisterClass<TIRSensor>("TIRSensor");
  RegisterClass<TLaserRangeFinder>("TLaserRangeFinder");
  RegisterClass<TIRDetector>("TIRDetector");
}

}  // namespace vantu
