#pragma once

#include "foundations/Matrices.h"

namespace vantu {

// Where a body is and how it moves; each vector has length 3 (1 = x, 2 = y, 3 = z).
// Orientation(3) is the heading.
class TCoordinates {
public:
  TVector Position{3};
  TVector Velocity{3};
  TVector Orientation{3};
  TVector AngularVelocity{3};

  void Clear();
  // Copies the elements into target's own vectors, which stay the same objects.
  void CopyTo(TCoordinates& target) const;
};

}  // namespace vantu
