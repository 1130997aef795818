#include "robot/HardwareClasses.h"

#include "definitions/DododozarObjects.h"
#include "robot/BatterySensor.h"
#include "robot/Body.h"
#include "robot/DCMotor.h"
#include "robot/DifferentiallySteeredBody.h"
#include "robot/EnergySource.h"
#include "robot/IRDetector.h"
#include "robot/IRSensor.h"
#include "robot/LaserRangeFinder.h"
#include "robot/Motors.h"
#include "robot/Sensors.h"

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
