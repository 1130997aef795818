#pragma once

#include <osg/MatrixTransform>
#include <osg/ref_ptr>

#include "scene/ArenaSceneObjects.h"

namespace vantu {

class TTextureLibrary;

// The top scene object of one arena object, named after it, with its pieces inside.
osg::ref_ptr<osg::MatrixTransform> MakeArenaObjectNode(const TArenaSceneObject& Look,
                                                       TTextureLibrary& Textures);

}  // namespace vantu
