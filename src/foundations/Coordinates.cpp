#include "foundations/Coordinates.h"

namespace vantu {

void TCoordinates::Clear() {
  Position.Zero();
  Velocity.Zero();
  Orientation.Zero();
  AngularVelocity.Zero();
}

void TCoordinates::CopyTo(TCoordinates& target) const {
  target.Position.CopyFrom(Position);
  target.Velocity.CopyFrom(Velocity);
  target.Orientation.CopyFrom(Orientation);
  target.AngularVelocity.CopyFrom(AngularVelocity);
}

}  // namespace vantu
