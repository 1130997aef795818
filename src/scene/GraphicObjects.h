#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundations/Matrices.h"
#include "scene/SceneCoordinates.h"
#include "scene/SceneMaterial.h"

namespace vantu {

enum TGraphicType : std::uint8_t { gtCylinder = 0, gtSphere = 3, gtLines = 5 };

class TCylinderObject;
class TSphereObject;
class TLineObject;

// What a viewer implements to turn graphic objects into its own scene objects.
class TGraphicObjectSink {
public:
  virtual ~TGraphicObjectSink() = default;
  virtual void AddCylinder(const TCylinderObject& Cylinder) = 0;
  virtual void AddSphere(const TSphereObject& Sphere) = 0;
  virtual void AddLines(const TLineObject& Lines) = 0;
};

// One simple graphic object of the robot's look, independent of any 3-D toolkit.
//
// Position is world-style (x, y, z up): for the body cylinder the body's world position, for
// every other object the offset from the robot's reference point in the robot's own frame.
// The viewer puts all of them into one robot group placed by RobotGroupPose.
class TGraphicBaseObject {
public:
  virtual ~TGraphicBaseObject() = default;
  TGraphicBaseObject(const TGraphicBaseObject&) = delete;
  TGraphicBaseObject& operator=(const TGraphicBaseObject&) = delete;

  std::string Name = "No name assigned";
  TGraphicType GraphicType;
  TVector Position{3};
  double TurnAngle = 0.0;   // radians, about the vertical axis
  double PitchAngle = 0.0;  // radians
  TVector Color{3};         // red, green, blue in [0, 1]
  // The scene object sits at the robot group's centre, raised by Position[3].
  bool PlaceAtBodyHeight = false;

  // Hands the object to the sink's matching operation.
  virtual void ApplyTo(TGraphicObjectSink& Sink) const = 0;

  // Where the scene object goes inside the robot group: (P1, P3, -P2), or (0, P3, 0) when
  // PlaceAtBodyHeight is on.
  TPoint3D ScenePosition() const;
  // Degrees. A cylinder's axis is the scene's up axis until the pitch turns it about the
  // scene's x axis; the turn then rotates about the up axis, counter-clockwise from above.
  double SceneTurnAngle() const { return ToSceneDegrees(TurnAngle); }
  double ScenePitchAngle() const { return ToSceneDegrees(PitchAngle); }
  // Color with alpha 1: the emission colour of cylinders and spheres, the colour of lines.
  TSceneColor SceneColor() const;

protected:
  explicit TGraphicBaseObject(TGraphicType Type) : GraphicType(Type) {}
};

class TCylinderObject : public TGraphicBaseObject {
public:
  TCylinderObject() : TGraphicBaseObject(gtCylinder) {}
  double Height = 0.0;
  double Radius = 0.0;  // of both the bottom and the top
  void ApplyTo(TGraphicObjectSink& Sink) const override { Sink.AddCylinder(*this); }
};

class TSphereObject : public TGraphicBaseObject {
public:
  TSphereObject() : TGraphicBaseObject(gtSphere) {}
  double Radius = 0.0;
  void ApplyTo(TGraphicObjectSink& Sink) const override { Sink.AddSphere(*this); }
};

// A line through its nodes, in the order added; node markers are not drawn.
class TLineObject : public TGraphicBaseObject {
public:
  static constexpr std::uint16_t SolidLine = 0xFFFF;
  static constexpr std::uint16_t DottedLine = 0xCCCC;

  TLineObject() : TGraphicBaseObject(gtLines) {}
  std::uint16_t LinePattern = SolidLine;  // stipple bits

  void AddNode(double X, double Y, double Z);
  int NodeCount() const { return static_cast<int>(nodes_.size()); }
  // 1-based; I from 1 to NodeCount().
  const TVector& GetNode(int I) const;
  // Every node at (N1, N3, -N2).
  std::vector<TPoint3D> SceneNodes() const;

  void ApplyTo(TGraphicObjectSink& Sink) const override { Sink.AddLines(*this); }

private:
  std::vector<TVector> nodes_;
};

// The robot's look: graphic objects in the order added, owned. MainObject is the body
// cylinder, one of them, or none.
class T3DStructure {
public:
  T3DStructure() = default;
  // The moved-from structure is left empty, without a main object.
  T3DStructure(T3DStructure&& Source) noexcept;
  T3DStructure& operator=(T3DStructure&& Source) noexcept;

  TGraphicBaseObject* MainObject = nullptr;

  // Returns the object, which the structure now owns.
  TGraphicBaseObject& Add(std::unique_ptr<TGraphicBaseObject> Object);
  // 1-based; none outside 1 to Count().
  TGraphicBaseObject* GetObject(int I) const;
  int Count() const { return static_cast<int>(objects_.size()); }

private:
  std::vector<std::unique_ptr<TGraphicBaseObject>> objects_;
};

}  // namespace vantu
