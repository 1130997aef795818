/*
 * Checks the drawable structure that Build3DStructure makes from a differentially steered robot
 * body: which objects come out, in what order, and with what size, place, colour and turn. The
 * fixture holds one body of fixed dimensions; the tests place it, add sensors, build the structure
 * and read the objects back by an index that starts at 1. The body cylinder comes first, then the
 * right and left wheels, then whatever the sensors add. Later tests cover updating a built
 * structure, the pose of the whole robot in scene axes, structures with nothing in them, and
 * moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/Geometry.h"
#include "hardware/DifferentiallySteeredBody.h"
#include "hardware/IRSensor.h"
#include "hardware/LaserRangeFinder.h"
#include "scene/RobotLook.h"

namespace vantu {
namespace {

// Allows for rounding in computed places; values that should pass through unchanged are compared
// with EXPECT_EQ instead.
constexpr double Tolerance = 1e-12;

void expectVector(const TVector& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.Elements(1), x, Tolerance);
  EXPECT_NEAR(actual.Elements(2), y, Tolerance);
  EXPECT_NEAR(actual.Elements(3), z, Tolerance);
}

void expectPoint(const TPoint3D& actual, double x, double y, double z) {
  EXPECT_NEAR(actual.X, x, Tolerance);
  EXPECT_NEAR(actual.Y, y, Tolerance);
  EXPECT_NEAR(actual.Z, z, Tolerance);
}

// Radius 0.2, height 0.3, wheels of radius 0.05 and width 0.02.
class RobotLookTest : public ::testing::Test {
protected:
  RobotLookTest() {
    body_.Radius = 0.2;
    body_.Height = 0.3;
    // The wheel size also decides the wheel's place: its centre is 0.2 + 0.02 / 2 = 0.21 to the
    // side and one wheel radius, 0.05, above the floor.
    for (TWheel* wheel : {&body_.LeftWheel, &body_.RightWheel}) {
      wheel->Radius = 0.05;
      wheel->Width = 0.02;
    }
  }

  // Changes the body only. A structure built earlier keeps its old place until Update3DStructure
  // is called.
  void placeAt(double x, double y, double z, double heading) {
    body_.Coordinates.Position.Elements(1) = x;
    body_.Coordinates.Position.Elements(2) = y;
    body_.Coordinates.Position.Elements(3) = z;
    body_.Coordinates.Orientation.Elements(3) = heading;
  }

  TIRSensor& addIRSensor(double x, double y, double z, double direction, double opening,
                         double range) {
    auto sensor = TIRSensor::Create();
    sensor->SensorPosition.Elements(1) = x;
    sensor->SensorPosition.Elements(2) = y;
    sensor->SensorPosition.Elements(3) = z;
    sensor->Direction = direction;
    sensor->OpeningAngle = opening;
    sensor->Range = range;
    // The reference has to be taken before the move, because the local pointer hands the sensor
    // over to the body's list.
    TIRSensor& added = *sensor;
    body_.Sensors.Add(std::move(sensor));
    return added;
  }

  TDifferentiallySteeredBody body_;
};

TEST_F(RobotLookTest, BodyAndWheels) {
  placeAt(1.0, 2.0, 0.0, 0.5);
  const T3DStructure structure = Build3DStructure(body_);
  // The count is asserted before any access because GetObject gives null past the end and the
  // results below are dereferenced.
  ASSERT_EQ(structure.Count(), 3);
  // A cast to a reference throws std::bad_cast if the object is of another kind, so the test fails
  // here rather than reading wrong fields.
  const auto& main = dynamic_cast<const TCylinderObject&>(*structure.GetObject(1));
  EXPECT_EQ(structure.MainObject, &main);
  EXPECT_TRUE(main.PlaceAtBodyHeight);
  EXPECT_EQ(main.Radius, 0.2);
  EXPECT_EQ(main.Height, 0.3);
  // The position is the cylinder's centre: body z 0.0 plus half of the height 0.3.
  expectVector(main.Position, 1.0, 2.0, 0.15);
  EXPECT_EQ(main.TurnAngle, 0.5);
  expectVector(main.Color, 0.5, 0.5, 0.9);

  // Right wheel first, then left: centres 0.21 either side of the centre line.
  const double lateral[] = {-0.21, 0.21};
  for (int i = 2; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const auto& wheel = dynamic_cast<const TCylinderObject&>(*structure.GetObject(i));
    EXPECT_FALSE(wheel.PlaceAtBodyHeight);
    EXPECT_EQ(wheel.Radius, 0.05);
    EXPECT_EQ(wheel.Height, 0.02);
    // Wheel places are relative to the robot, so the body's (1, 2) does not show up in them.
    // Object 2 takes lateral[0], object 3 lateral[1].
    expectVector(wheel.Position, 0.0, lateral[i - 2], 0.05);
    EXPECT_EQ(wheel.TurnAngle, 0.0);
    // The quarter turn lays the cylinder on its side, so its height of 0.02 becomes the width of
    // the wheel.
    EXPECT_DOUBLE_EQ(wheel.ScenePitchAngle(), 90.0);
    expectVector(wheel.Color, 0.2, 0.2, 0.2);
  }
  EXPECT_EQ(structure.GetObject(4), nullptr);
  EXPECT_EQ(structure.GetObject(0), nullptr);
}

TEST_F(RobotLookTest, IRSensorMarkCentreLineAndBeamOutline) {
  addIRSensor(0.15, 0.05, 0.1, 0.0, 1.0, 0.5);
  const T3DStructure structure = Build3DStructure(body_);
  ASSERT_EQ(structure.Count(), 6);

  const auto& mark = dynamic_cast<const TSphereObject&>(*structure.GetObject(4));
  EXPECT_EQ(mark.Radius, 0.005);
  expectVector(mark.Position, 0.15, 0.05, 0.1);
  expectVector(mark.Color, 0.0, 0.0, 0.0);

  const auto& centre = dynamic_cast<const TLineObject&>(*structure.GetObject(5));
  EXPECT_EQ(centre.LinePattern, 0xCCCC);
  expectVector(centre.Color, 1.0, 1.0, 0.0);
  ASSERT_EQ(centre.NodeCount(), 2);
  expectVector(centre.GetNode(1), 0.15, 0.05, 0.1);
  // The end lies on the ray from the body's centre in direction 0, so its y is 0.0 and not the
  // sensor's 0.05, while z stays at the sensor's height.
  expectVector(centre.GetNode(2), 0.7, 0.0, 0.1);  // Range + body radius from the centre

  const auto& outline = dynamic_cast<const TLineObject&>(*structure.GetObject(6));
  EXPECT_EQ(outline.LinePattern, 0xFFFF);
  ASSERT_EQ(outline.NodeCount(), 3);
  // The beam's edges lie half the opening angle, 0.5 radians, to either side of the direction.
  // With the sensor as the middle node one line of three nodes draws both edges; this end is at
  // about (0.614, 0.336).
  expectVector(outline.GetNode(1), std::cos(0.5) * 0.7, std::sin(0.5) * 0.7, 0.1);
  expectVector(outline.GetNode(2), 0.15, 0.05, 0.1);
  expectVector(outline.GetNode(3), std::cos(0.5) * 0.7, -std::sin(0.5) * 0.7, 0.1);

  const std::vector<TPoint3D> scene = outline.SceneNodes();
  ASSERT_EQ(scene.size(), 3u);
  // The vector counts from 0, so scene[1] is node 2. World (0.15, 0.05, 0.1) becomes scene (x, z,
  // -y).
  expectPoint(scene[1], 0.15, 0.1, -0.05);
}

TEST_F(RobotLookTest, LaserRangeFinderStandsOnTopAndOtherSensorsAreNotDrawn) {
  placeAt(0.0, 0.0, 0.1, 0.0);
  auto laser = TLaserRangeFinder::Create();
  laser->RelativePosition.Elements(1) = 0.05;
  laser->RelativePosition.Elements(2) = -0.02;
  laser->RelativePosition.Elements(3) = 0.7;  // not used for drawing
  body_.Sensors.Add(std::move(laser));
  body_.Sensors.Add(TSensor::Create());
  const T3DStructure structure = Build3DStructure(body_);
  // Three objects for body and wheels and one for the laser; the plain sensor adds none.
  ASSERT_EQ(structure.Count(), 4);
  const auto& cylinder = dynamic_cast<const TCylinderObject&>(*structure.GetObject(4));
  EXPECT_EQ(cylinder.Radius, 0.02);
  EXPECT_EQ(cylinder.Height, 0.4);
  // Body z, body height and half of the cylinder's own height of 0.4 add up to 0.6, so the
  // cylinder rests on the robot's top.
  expectVector(cylinder.Position, 0.05, -0.02, 0.1 + 0.3 + 0.2);
  EXPECT_EQ(cylinder.TurnAngle, 0.0);
  EXPECT_EQ(cylinder.PitchAngle, 0.0);
  expectVector(cylinder.Color, 0.5, 0.2, 0.2);
}

// A robot at world (1, 2, 0) heading pi/2: the group sits at scene (1, 0, -2) turned by 90
// degrees, the body cylinder inside it 0.15 above the floor; the wheels follow the group.
TEST_F(RobotLookTest, SceneGroupOfARobotAtAHeading) {
  // Built while the body is still at its default place, so the pose expected below can only come
  // from the update.
  T3DStructure structure = Build3DStructure(body_);
  placeAt(1.0, 2.0, 0.0, HalfPi);
  Update3DStructure(structure, static_cast<const TBody&>(body_));

  const std::optional<TScenePose> pose = RobotGroupPose(structure);
  ASSERT_TRUE(pose.has_value());
  expectPoint(pose->Position, 1.0, 0.0, -2.0);
  EXPECT_DOUBLE_EQ(pose->TurnAngle, 90.0);
  expectPoint(structure.GetObject(1)->ScenePosition(), 0.0, 0.15, 0.0);
  // The right wheel's lateral -0.21 turns into +0.21 because scene z is minus world y.
  expectPoint(structure.GetObject(2)->ScenePosition(), 0.0, 0.05, 0.21);
  EXPECT_DOUBLE_EQ(structure.GetObject(1)->SceneTurnAngle(), 90.0);
}

TEST_F(RobotLookTest, EmptyStructureHasNoPoseAndIgnoresUpdates) {
  T3DStructure empty;
  Update3DStructure(empty, body_);
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_FALSE(RobotGroupPose(empty).has_value());

  // A plain body has no look.
  const std::unique_ptr<TBody> plain = TBody::Create();
  EXPECT_EQ(Build3DStructure(*plain).Count(), 0);
  T3DStructure structure = Build3DStructure(body_);
  // Updating from a body that has no look leaves the structure as it was, with the body cylinder
  // still at half its height.
  Update3DStructure(structure, *plain);
  expectVector(structure.GetObject(1)->Position, 0.0, 0.0, 0.15);
}

TEST_F(RobotLookTest, SinkReceivesEveryObjectInOrder) {
  // Writes one letter for each object received, so a single string shows both the kinds and their
  // order.
  class TRecorder : public TGraphicObjectSink {
  public:
    std::string Kinds;
    void AddCylinder(const TCylinderObject&) override { Kinds += 'c'; }
    void AddSphere(const TSphereObject&) override { Kinds += 's'; }
    void AddLines(const TLineObject&) override { Kinds += 'l'; }
  };
  addIRSensor(0.1, 0.0, 0.1, 0.0, 0.5, 0.3);
  body_.Sensors.Add(TLaserRangeFinder::Create());
  const T3DStructure structure = Build3DStructure(body_);
  TRecorder recorder;
  for (int i = 1; i <= structure.Count(); ++i) structure.GetObject(i)->ApplyTo(recorder);
  // Body and two wheels, then the infrared sensor's mark, centre line and outline, then the
  // laser's cylinder.
  EXPECT_EQ(recorder.Kinds, "cccsllc");
  // Runs parallel to the letters above: 0 for the cylinders, 3 for the sphere, 5 for the lines.
  const std::uint8_t types[] = {0, 0, 0, 3, 5, 5, 0};
  for (int i = 1; i <= structure.Count(); ++i) {
    EXPECT_EQ(structure.GetObject(i)->GraphicType, types[i - 1]);
    EXPECT_EQ(structure.GetObject(i)->Name, "No name assigned");
  }
}

TEST_F(RobotLookTest, MovedStructureKeepsItsMainObject) {
  T3DStructure source = Build3DStructure(body_);
  // Taken before the move to show that the same object is handed over, not a copy, which would
  // leave MainObject pointing elsewhere.
  const TGraphicBaseObject* main = source.MainObject;
  T3DStructure target = std::move(source);
  EXPECT_EQ(target.MainObject, main);
  EXPECT_EQ(target.GetObject(1), main);
  EXPECT_EQ(source.MainObject, nullptr);  // the moved-from structure is left empty
  EXPECT_EQ(source.Count(), 0);
}

}  // namespace
}  // namespace vantu
