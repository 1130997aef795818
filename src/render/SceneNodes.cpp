#include "render/SceneNodes.h"

#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Material>
#include <osg/Math>

#include "render/TextureLibrary.h"
#include "scene/ArenaSceneObjects.h"

namespace vantu {

osg::Vec3d ToVec(const TPoint3D& point) { return {point.X, point.Y, point.Z}; }

osg::Vec4 ToVec(const TSceneColor& color) {
  return {static_cast<float>(color.Red), static_cast<float>(color.Green),
          static_cast<float>(color.Blue), static_cast<float>(color.Alpha)};
}

void SetPose(osg::MatrixTransform& node, const TPoint3D& Position, double TurnAngle, bool Visible) {
  node.setMatrix(osg::Matrixd::rotate(osg::DegreesToRadians(TurnAngle), osg::Y_AXIS) *
                 osg::Matrixd::translate(ToVec(Position)));
  node.setNodeMask(Visible ? ~0u : 0u);
}

osg::ref_ptr<osg::StateSet> MaterialState(const TSceneMaterial& Material,
                                          TTextureLibrary& Textures) {
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  const osg::ref_ptr<osg::Texture2D> texture =
      Material.HasTexture() ? Textures.Texture(Material.Texture) : nullptr;
  const float alpha = Material.SeeThrough ? static_cast<float>(SeeThroughAlpha) : 1.0f;

  // The colour is the surface's own light; the spot light adds nothing to it. A texture
  // shows its own colours.
  osg::ref_ptr<osg::Material> material = new osg::Material;
  material->setColorMode(osg::Material::OFF);
  const osg::Vec4 emission = texture ? osg::Vec4(1, 1, 1, 1) : ToVec(Material.Color);
  material->setEmission(osg::Material::FRONT_AND_BACK, emission);
  material->setAmbient(osg::Material::FRONT_AND_BACK, osg::Vec4(0, 0, 0, alpha));
  material->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(0, 0, 0, alpha));
  material->setSpecular(osg::Material::FRONT_AND_BACK, osg::Vec4(0, 0, 0, alpha));
  state->setAttributeAndModes(material.get());
  if (texture) state->setTextureAttributeAndModes(0, texture.get());

  if (Material.SeeThrough) {
    state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    state->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, false));
    state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
  }
  return state;
}

osg::MatrixTransform* FindSceneObject(osg::Group& root, const std::string& Name) {
  for (unsigned int i = 0; i < root.getNumChildren(); ++i) {
    osg::Node* child = root.getChild(i);
    auto* transform = dynamic_cast<osg::MatrixTransform*>(child);
    if (transform != nullptr && SceneNamesMatch(transform->getName(), Name)) return transform;
    if (osg::Group* group = child->asGroup()) {
      if (osg::MatrixTransform* found = FindSceneObject(*group, Name)) return found;
    }
  }
  return nullptr;
}

}  // namespace vantu
