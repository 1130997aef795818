#pragma once

#include <osg/Group>
#include <osg/MatrixTransform>
#include <osg/ref_ptr>

#include "scene/GraphicObjects.h"

namespace vantu {

// Turns the robot's graphic objects into scene objects inside the robot's group.
class TRobotNodes : public TGraphicObjectSink {
public:
  explicit TRobotNodes(osg::Group& robotGroup) : robotGroup_(robotGroup) {}

  void AddCylinder(const TCylinderObject& Cylinder) override;
  void AddSphere(const TSphereObject& Sphere) override;
  void AddLines(const TLineObject& Lines) override;

private:
  // A transform at the object's place in the group, turned and pitched as the object says.
  osg::ref_ptr<osg::MatrixTransform> Place(const TGraphicBaseObject& Object);

  osg::Group& robotGroup_;
};

// Builds the scene objects of every graphic object of the structure, in order.
void AddRobotNodes(const T3DStructure& Structure, osg::Group& robotGroup);

}  // namespace vantu
