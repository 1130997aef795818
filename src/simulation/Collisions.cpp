#include "simulation/Collisions.h"

namespace vantu {

void TSpecialCollisionManager::AddSliceList(std::unique_ptr<TSliceList> list) {
  segmentSets_.emplace_back(*list);
  sliceLists_.push_back(std::move(list));
}

bool TSpecialCollisionManager::CheckForCollisions() const {
  if (RobotShape == nullptr) return false;
  const double cx = RobotShape->Position.Elements(1);
  const double cy = RobotShape->Position.Elements(2);
  const double r = RobotShape->Radius;
  for (const TSegmentSet& segments : segmentSets_) {
    if (segments.TouchesCircle(cx, cy, r)) return true;
  }
  return false;
}

}  // namespace vantu
