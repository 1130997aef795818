#pragma once

#include <string>

#include <osg/Group>
#include <osg/MatrixTransform>
#include <osg/StateSet>
#include <osg/Vec3d>
#include <osg/Vec4>
#include <osg/ref_ptr>

#include "scene/SceneCoordinates.h"
#include "scene/SceneMaterial.h"

namespace vantu {

class TTextureLibrary;

osg::Vec3d ToVec(const TPoint3D& point);
osg::Vec4 ToVec(const TSceneColor& color);

// Places a top scene object: at Position (scene), turned by TurnAngle degrees about the
// scene's up axis, counter-clockwise seen from above; a hidden one is neither drawn nor
// picked.
void SetPose(osg::MatrixTransform& node, const TPoint3D& Position, double TurnAngle, bool Visible);

// The front material of a piece: its colour as emission, or its texture when that loads,
// see-through pieces blended and drawn after the opaque ones.
osg::ref_ptr<osg::StateSet> MaterialState(const TSceneMaterial& Material,
                                          TTextureLibrary& Textures);

// The first node below root (at any depth, root itself excluded) whose name matches, letter
// case ignored; none when nothing does.
osg::MatrixTransform* FindSceneObject(osg::Group& root, const std::string& Name);

}  // namespace vantu
