#include "scene/GraphicObjects.h"

#include <utility>

#include "foundations/Assertion.h"

namespace vantu {

TPoint3D TGraphicBaseObject::ScenePosition() const {
  if (PlaceAtBodyHeight) return {0.0, Position.Elements(3), 0.0};
  return ToScenePoint(Position);
}

TSceneColor TGraphicBaseObject::SceneColor() const {
  return {Color.Elements(1), Color.Elements(2), Color.Elements(3), 1.0};
}

void TLineObject::AddNode(double X, double Y, double Z) {
  TVector node(3);
  node.Elements(1) = X;
  node.Elements(2) = Y;
  node.Elements(3) = Z;
  nodes_.push_back(std::move(node));
}

const TVector& TLineObject::GetNode(int I) const {
  Assert(I >= 1 && I <= NodeCount());
  return nodes_[static_cast<std::size_t>(I - 1)];
}

std::vector<TPoint3D> TLineObject::SceneNodes() const {
  std::vector<TPoint3D> points;
  for (const TVector& node : nodes_) points.push_back(ToScenePoint(node));
  return points;
}

T3DStructure::T3DStructure(T3DStructure&& Source) noexcept
    : MainObject(std::exchange(Source.MainObject, nullptr)),
      objects_(std::exchange(Source.objects_, {})) {}

T3DStructure& T3DStructure::operator=(T3DStructure&& Source) noexcept {
  MainObject = std::exchange(Source.MainObject, nullptr);
  objects_ = std::exchange(Source.objects_, {});
  return *this;
}

TGraphicBaseObject& T3DStructure::Add(std::unique_ptr<TGraphicBaseObject> Object) {
  Assert(Object != nullptr);
  objects_.push_back(std::move(Object));
  return *objects_.back();
}

TGraphicBaseObject* T3DStructure::GetObject(int I) const {
  if (I < 1 || I > Count()) return nullptr;
  return objects_[static_cast<std::size_t>(I - 1)].get();
}

}  // namespace vantu
