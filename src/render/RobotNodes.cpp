#include "render/RobotNodes.h"

#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/Material>
#include <osg/Math>
#include <osg/ShapeDrawable>

#include "render/SceneNodes.h"

namespace vantu {
namespace {

osg::ref_ptr<osg::StateSet> EmissionState(const TGraphicBaseObject& object) {
  osg::ref_ptr<osg::Material> material = new osg::Material;
  material->setColorMode(osg::Material::OFF);
  material->setEmission(osg::Material::FRONT_AND_BACK, ToVec(object.SceneColor()));
  material->setAmbient(osg::Material::FRONT_AND_BACK, osg::Vec4(0, 0, 0, 1));
  material->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(0, 0, 0, 1));
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  state->setAttributeAndModes(material.get());
  return state;
}

}  // namespace

osg::ref_ptr<osg::MatrixTransform> TRobotNodes::Place(const TGraphicBaseObject& Object) {
  osg::ref_ptr<osg::MatrixTransform> place = new osg::MatrixTransform;
  place->setName(Object.Name);
  place->setMatrix(
      osg::Matrixd::rotate(osg::DegreesToRadians(Object.ScenePitchAngle()), osg::X_AXIS) *
      osg::Matrixd::rotate(osg::DegreesToRadians(Object.SceneTurnAngle()), osg::Y_AXIS) *
      osg::Matrixd::translate(ToVec(Object.ScenePosition())));
  robotGroup_.addChild(place.get());
  return place;
}

void TRobotNodes::AddCylinder(const TCylinderObject& Cylinder) {
  // The toolkit's cylinder stands along its z axis; the graphic object's along the scene's up.
  osg::ref_ptr<osg::MatrixTransform> upright =
      new osg::MatrixTransform(osg::Matrixd::rotate(-osg::PI_2, osg::X_AXIS));
  osg::ref_ptr<osg::ShapeDrawable> shape = new osg::ShapeDrawable(new osg::Cylinder(
      osg::Vec3(), static_cast<float>(Cylinder.Radius), static_cast<float>(Cylinder.Height)));
  shape->setStateSet(EmissionState(Cylinder).get());
  upright->addChild(shape.get());
  Place(Cylinder)->addChild(upright.get());
}

void TRobotNodes::AddSphere(const TSphereObject& Sphere) {
  osg::ref_ptr<osg::ShapeDrawable> shape =
      new osg::ShapeDrawable(new osg::Sphere(osg::Vec3(), static_cast<float>(Sphere.Radius)));
  shape->setStateSet(EmissionState(Sphere).get());
  Place(Sphere)->addChild(shape.get());
}

void TRobotNodes::AddLines(const TLineObject& Lines) {
  osg::ref_ptr<osg::Vec3Array> nodes = new osg::Vec3Array;
  for (const TPoint3D& node : Lines.SceneNodes()) nodes->push_back(ToVec(node));
  osg::ref_ptr<osg::Vec4Array> color = new osg::Vec4Array;
  color->push_back(ToVec(Lines.SceneColor()));

  osg::ref_ptr<osg::Geometry> line = new osg::Geometry;
  line->setVertexArray(nodes.get());
  line->setColorArray(color.get(), osg::Array::BIND_OVERALL);
  line->addPrimitiveSet(new osg::DrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(nodes->size())));
  osg::StateSet* state = line->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setAttributeAndModes(new osg::LineStipple(1, Lines.LinePattern));
  // Node positions are in the robot's frame already, so only the group places the line.
  robotGroup_.addChild(line.get());
}

void AddRobotNodes(const T3DStructure& Structure, osg::Group& robotGroup) {
  TRobotNodes nodes(robotGroup);
  for (int i = 1; i <= Structure.Count(); ++i) Structure.GetObject(i)->ApplyTo(nodes);
}

}  // namespace vantu
