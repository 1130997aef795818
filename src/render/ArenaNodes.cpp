#include "render/ArenaNodes.h"

#include <cmath>

#include <osg/Geometry>
#include <osg/ShapeDrawable>

#include "render/SceneNodes.h"
#include "scene/ScenePieces.h"

namespace vantu {
namespace {

osg::Vec3 SceneVec(const TPoint3D& objectPoint) { return ToVec(ToScenePoint(objectPoint)); }

// A zero tile size gives an infinite or undefined repeat count, which the graphics library
// leaves undefined; such a texture is drawn once.
float Tiles(double repeats) { return std::isfinite(repeats) ? static_cast<float>(repeats) : 1.0f; }

osg::ref_ptr<osg::Drawable> MakeRectangle(const TScenePiece& piece) {
  osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
  for (const TPoint3D& corner : RectangleCorners(piece)) corners->push_back(SceneVec(corner));
  osg::ref_ptr<osg::Vec3Array> normal = new osg::Vec3Array;
  normal->push_back(SceneVec(FacingNormal(piece.Facing)));
  const float x = Tiles(piece.Material.XTiles);
  const float y = Tiles(piece.Material.YTiles);
  osg::ref_ptr<osg::Vec2Array> textureCorners = new osg::Vec2Array;
  for (const osg::Vec2& corner :
       {osg::Vec2(0, 0), osg::Vec2(x, 0), osg::Vec2(x, y), osg::Vec2(0, y)}) {
    textureCorners->push_back(corner);
  }

  osg::ref_ptr<osg::Geometry> rectangle = new osg::Geometry;
  rectangle->setVertexArray(corners.get());
  rectangle->setNormalArray(normal.get(), osg::Array::BIND_OVERALL);
  rectangle->setTexCoordArray(0, textureCorners.get());
  rectangle->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, 4));
  return rectangle;
}

osg::ref_ptr<osg::Drawable> MakeBox(const TScenePiece& piece) {
  const osg::Vec3 extent = SceneVec(piece.Extent);
  return new osg::ShapeDrawable(new osg::Box(SceneVec(piece.Centre), std::abs(extent.x()),
                                             std::abs(extent.y()), std::abs(extent.z())));
}

osg::ref_ptr<osg::Drawable> MakeSphere(const TScenePiece& piece) {
  return new osg::ShapeDrawable(
      new osg::Sphere(SceneVec(piece.Centre), static_cast<float>(piece.Radius)));
}

osg::ref_ptr<osg::Drawable> MakePiece(const TScenePiece& piece, TTextureLibrary& textures) {
  osg::ref_ptr<osg::Drawable> drawable;
  switch (piece.Kind) {
    case pkRectangle:
      drawable = MakeRectangle(piece);
      break;
    case pkBox:
      drawable = MakeBox(piece);
      break;
    case pkSphere:
      drawable = MakeSphere(piece);
      break;
  }
  drawable->setStateSet(MaterialState(piece.Material, textures).get());
  drawable->setNodeMask(piece.Visible ? ~0u : 0u);
  return drawable;
}

}  // namespace

osg::ref_ptr<osg::MatrixTransform> MakeArenaObjectNode(const TArenaSceneObject& Look,
                                                       TTextureLibrary& Textures) {
  osg::ref_ptr<osg::MatrixTransform> node = new osg::MatrixTransform;
  node->setName(Look.Name);
  SetPose(*node, Look.ScenePosition(), Look.TurnAngle, Look.Visible);
  for (const TScenePiece& piece : Look.Pieces) node->addChild(MakePiece(piece, Textures).get());
  return node;
}

}  // namespace vantu
