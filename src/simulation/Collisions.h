#pragma once

#include <memory>
#include <vector>

#include "arena/SegmentSet.h"
#include "arena/Shapes.h"
#include "arena/Slices.h"

namespace vantu {

// Answers after every step whether the robot touches an obstacle; there is no response.
class TLirraCollisionManager {
public:
  virtual ~TLirraCollisionManager() = default;
  virtual bool CheckForCollisions() const { return false; }
};

// Tests one cylindrical robot shape against cuts of the arena. The test is static: it sees
// the position after a step, not the path to it.
class TSpecialCollisionManager : public TLirraCollisionManager {
public:
  // The manager owns the list from now on.
  void AddSliceList(std::unique_ptr<TSliceList> list);
  // The shape stays with its body and moves with it.
  void SetRobotShape(const TCylindricalShape* shape) { RobotShape = shape; }
  bool CheckForCollisions() const override;

  const TCylindricalShape* RobotShape = nullptr;

private:
  std::vector<std::unique_ptr<TSliceList>> sliceLists_;
  std::vector<TSegmentSet> segmentSets_;  // one for each slice list, in the same order
};

}  // namespace vantu
