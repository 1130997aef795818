#include "simulation/Collisions.h"

namespace vantu {

void TSpecialCollisionManager::AddSliceList(std::unique_ptr<TSliceList> list) {
  sliceLists_.push_back(std::move(list));
}

bool TSpecialCollisionManager::CheckForCollisions() const {
  if (RobotShape == nullptr) return false;
  const double cx = RobotShape->Position.Elements(1);
  const double cy = RobotShape->Position.Elements(2);
  const double r = RobotShape->Radius;
  for (const auto& list : sliceLists_) {
    for (int i = 1; i <= list->Count(); ++i) {
      const auto* slice = dynamic_cast<const TPolygonalSlice*>(&list->GetSlice(i));
      if (slice == nullptr) continue;
      for (int s = 1; s <= slice->NumberOfSegments(); ++s) {
        if (SegmentTouchesCircle(slice->Segment(s, 1), slice->Segment(s, 2),
                                 slice->Segment(s, 3), slice->Segment(s, 4), cx, cy, r)) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace vantu
