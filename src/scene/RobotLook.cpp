/*
 * Turns a robot into a list of graphic objects and keeps its body cylinder in step with the
 * robot's pose. The TBody overload of Build3DStructure finds the actual kind of body and hands it
 * to the overload for steered bodies, which appends each part through add. Update3DStructure and
 * RobotGroupPose both fetch the body cylinder as object 1, so it has to stay the first object
 * added. The wheels and sensor marks are placed around the robot's own centre, and an update
 * leaves them as they are.
 */
#include "scene/RobotLook.h"

#include <cmath>
#include <memory>
#include <utility>

#include "foundations/Geometry.h"
#include "hardware/DifferentiallySteeredBody.h"
#include "hardware/IRSensor.h"
#include "hardware/LaserRangeFinder.h"

namespace vantu {
namespace {

inline constexpr double IRSensorMarkRadius = 0.005;
inline constexpr double LaserRadius = 0.02;
inline constexpr double LaserHeight = 0.4;

// TVector elements are numbered from 1, so a, b and c fill the x, y and z of a position or the
// red, green and blue of a colour.
void setVector(TVector& vector, double a, double b, double c) {
  vector.Elements(1) = a;
  vector.Elements(2) = b;
  vector.Elements(3) = c;
}

// Hands a new object to the structure and returns it under its own type, so that callers can go on
// to set radius, nodes or angles. The static_cast is unchecked and holds only because Add returns
// the object it was just given.
template <typename TObject>
TObject& add(T3DStructure& structure, double x, double y, double z, double red, double green,
             double blue) {
  auto& object = static_cast<TObject&>(structure.Add(std::make_unique<TObject>()));
  setVector(object.Position, x, y, z);
  setVector(object.Color, red, green, blue);
  return object;
}

// The centre lies one wheel radius above the floor, so that the wheel touches z = 0. A negative
// lateral is the robot's right side.
void addWheel(T3DStructure& structure, const TWheel& wheel, double lateral) {
  auto& cylinder = add<TCylinderObject>(structure, 0.0, lateral, wheel.Radius, 0.2, 0.2, 0.2);
  cylinder.Radius = wheel.Radius;
  cylinder.Height = wheel.Width;
  cylinder.PitchAngle = HalfPi;  // axis horizontal
}

// A black mark at the sensor, its beam's centre line dotted and its outline solid, reaching
// Range beyond the body's radius from the robot's centre.
void addIRSensor(T3DStructure& structure, const TIRSensor& sensor, double bodyRadius) {
  const double sx = sensor.SensorPosition.Elements(1);
  const double sy = sensor.SensorPosition.Elements(2);
  const double sz = sensor.SensorPosition.Elements(3);
  const double d = sensor.Direction;
  const double a = sensor.OpeningAngle;
  const double reach = sensor.Range + bodyRadius;

  add<TSphereObject>(structure, sx, sy, sz, 0.0, 0.0, 0.0).Radius = IRSensorMarkRadius;

  auto& centreLine = add<TLineObject>(structure, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0);
  centreLine.LinePattern = TLineObject::DottedLine;
  centreLine.AddNode(sx, sy, sz);
  // The far end is measured from the robot's centre and not from the sensor: with d = 0, Range 0.8
  // and a body radius of 0.25 it lies at (1.05, 0, sz).
  centreLine.AddNode(std::cos(d) * reach, std::sin(d) * reach, sz);

  auto& outline = add<TLineObject>(structure, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0);
  // One line through three nodes, edge to sensor to edge, gives a V that is open at its far end.
  // An opening angle of 0.4 puts the edges 0.2 radians to either side of d.
  outline.AddNode(std::cos(d + a / 2.0) * reach, std::sin(d + a / 2.0) * reach, sz);
  outline.AddNode(sx, sy, sz);
  outline.AddNode(std::cos(d - a / 2.0) * reach, std::sin(d - a / 2.0) * reach, sz);
}

void addLaserRangeFinder(T3DStructure& structure, const TLaserRangeFinder& sensor,
                         double topOfBody) {
  // A cylinder is positioned by its centre, so half the height is added to stand it on the body:
  // with the top at 0.3 it reaches from 0.3 to 0.7. Only x and y come from the sensor.
  auto& cylinder = add<TCylinderObject>(structure, sensor.RelativePosition.Elements(1),
                                        sensor.RelativePosition.Elements(2),
                                        topOfBody + LaserHeight / 2.0, 0.5, 0.2, 0.2);
  cylinder.Radius = LaserRadius;
  cylinder.Height = LaserHeight;
}

}  // namespace

T3DStructure Build3DStructure(const TDifferentiallySteeredBody& Body) {
  const double r = Body.Radius;
  const double h = Body.Height;
  const TVector& position = Body.Coordinates.Position;
  const double z = position.Elements(3);

  T3DStructure structure;
  // Must remain the first add, because later updates look this cylinder up by its number.
  auto& body = add<TCylinderObject>(structure, position.Elements(1), position.Elements(2),
                                    z + h / 2.0, 0.5, 0.5, 0.9);
  body.PlaceAtBodyHeight = true;
  body.Radius = r;
  body.Height = h;
  body.TurnAngle = Body.Coordinates.Orientation.Elements(3);
  structure.MainObject = &body;

  // Half the wheel's width beyond the radius puts its inner side against the body: r = 0.25 and a
  // width of 0.04 give -0.27.
  addWheel(structure, Body.RightWheel, -r - Body.RightWheel.Width / 2.0);
  addWheel(structure, Body.LeftWheel, r + Body.LeftWheel.Width / 2.0);

  // Sensors are numbered from 1. A sensor of neither kind, or a null one, fails both casts and
  // adds nothing.
  for (int i = 1; i <= Body.Sensors.Count(); ++i) {
    const TSensor* sensor = Body.Sensors.GetSensor(i);
    if (const auto* ir = dynamic_cast<const TIRSensor*>(sensor)) {
      addIRSensor(structure, *ir, r);
    } else if (const auto* laser = dynamic_cast<const TLaserRangeFinder*>(sensor)) {
      addLaserRangeFinder(structure, *laser, z + h);
    }
  }
  return structure;
}

T3DStructure Build3DStructure(const TBody& Body) {
  if (const auto* steered = dynamic_cast<const TDifferentiallySteeredBody*>(&Body)) {
    // The argument's static type selects the overload above, so this is not a recursive call.
    return Build3DStructure(*steered);
  }
  return {};
}

void Update3DStructure(T3DStructure& Structure, const TBody& Body) {
  const auto* steered = dynamic_cast<const TDifferentiallySteeredBody*>(&Body);
  TGraphicBaseObject* main = Structure.GetObject(1);
  if (steered == nullptr || main == nullptr) return;
  const TVector& position = steered->Coordinates.Position;
  // The same half-height shift as in Build3DStructure; the two must agree or the cylinder would
  // jump at the first update.
  setVector(main->Position, position.Elements(1), position.Elements(2),
            position.Elements(3) + steered->Height / 2.0);
  main->TurnAngle = steered->Coordinates.Orientation.Elements(3);
}

std::optional<TScenePose> RobotGroupPose(const T3DStructure& Structure) {
  const TGraphicBaseObject* main = Structure.GetObject(1);
  if (main == nullptr) return std::nullopt;
  // For example, a robot at (2, 3) heading pi/2 gives the position (2, 0, -3) and a turn of 90
  // degrees.
  return TScenePose{{main->Position.Elements(1), 0.0, -main->Position.Elements(2)},
                    ToSceneDegrees(main->TurnAngle)};
}

}  // namespace vantu
