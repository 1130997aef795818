#pragma once

#include <array>
#include <optional>
#include <vector>

#include "scene/SceneCoordinates.h"

namespace vantu {

class TArena;

// An axis-aligned box in scene coordinates.
struct TSceneBox {
  TPoint3D Low;
  TPoint3D High;

  TPoint3D Centre() const { return (Low + High) * 0.5; }
  // Half the diagonal: the radius of a sphere around the centre that holds the box.
  double Radius() const { return Length(High - Low) * 0.5; }
  // The eight corners.
  std::array<TPoint3D, 8> Corners() const;
  void Include(const TPoint3D& Point);

  friend bool operator==(const TSceneBox&, const TSceneBox&) = default;
};

// A rectangular face in scene coordinates, corners going round it.
using TSceneFace = std::array<TPoint3D, 4>;

// The arena as the view's camera meets it: the solid faces it must not pass through, the box
// that holds everything drawn (none when the arena has nothing to draw) and, when the arena
// has fog, the distance from the eye at which the fog hides everything.
struct TCameraSurroundings {
  std::vector<TSceneFace> Faces;
  std::optional<TSceneBox> Extent;
  std::optional<double> FogEnd;
};

TCameraSurroundings CameraSurroundings(const TArena& Arena);

// Whether an eye may go straight from one point to another: the way crosses no face, and it
// does not end closer than Clearance to a face unless it ends farther from it than it began.
bool WayIsClear(const TCameraSurroundings& Surroundings, const TPoint3D& From, const TPoint3D& To,
                double Clearance);

}  // namespace vantu
