#include "pictures/RobotOutline.h"

#include "hardware/DifferentiallySteeredBody.h"
#include "hardware/LaserRangeFinder.h"
#include "agent/Robot.h"
#include "simulation/RobotSimulation.h"

namespace vantu {

TRobotOutline OutlineOf(const TRobot& Robot) {
  TRobotOutline outline;
  if (!Robot.Body) return outline;
  const TBody& body = *Robot.Body;
  // A differentially steered body sizes its cylinder only when it is prepared for a trial.
  const auto* steered = dynamic_cast<const TDifferentiallySteeredBody*>(&body);
  const double height = steered      ? steered->Height
                        : body.Shape ? body.Shape->Height
                                     : DefaultRobotHeight;
  outline.Radius = steered ? steered->Radius : body.Shape ? body.Shape->Radius : 0.0;
  outline.SensingHeight = height / 2;
  for (int i = 1; i <= body.Sensors.Count(); ++i) {
    if (const auto* laser = dynamic_cast<const TLaserRangeFinder*>(body.Sensors.GetSensor(i))) {
      outline.SensingHeight =
          body.InitialPosition.Elements(3) + laser->RelativePosition.Elements(3);
      break;
    }
  }
  return outline;
}

}  // namespace vantu
