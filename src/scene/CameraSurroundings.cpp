#include "scene/CameraSurroundings.h"

#include <algorithm>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "arena/ObjectFootprint.h"
#include "scene/ViewSettings.h"

namespace vantu {
namespace {

// The drawn sphere of a beacon.
constexpr double BeaconRadius = 0.05;

TPoint3D WorldPoint(const TVector& vector) {
  return {vector.Elements(1), vector.Elements(2), vector.Elements(3)};
}

void IncludeInExtent(std::optional<TSceneBox>& extent, const TPoint3D& scenePoint) {
  if (!extent) extent = TSceneBox{scenePoint, scenePoint};
  extent->Include(scenePoint);
}

// Floors and beacons have no faces; what the view draws of them still counts.
void IncludeFacelessLook(std::optional<TSceneBox>& extent, const TArenaObject& object) {
  const TPoint3D centre = WorldPoint(object.Position);
  if (dynamic_cast<const TFloor*>(&object) != nullptr) {
    const TFloorRectangle floor = Footprint(object);
    IncludeInExtent(extent, ToScenePoint(TPoint3D{floor.Left, floor.Bottom, centre.Z}));
    IncludeInExtent(extent, ToScenePoint(TPoint3D{floor.Right, floor.Top, centre.Z}));
  } else if (dynamic_cast<const TIRBeacon*>(&object) != nullptr) {
    const TPoint3D half{BeaconRadius, BeaconRadius, BeaconRadius};
    IncludeInExtent(extent, ToScenePoint(centre - half));
    IncludeInExtent(extent, ToScenePoint(centre + half));
  }
}

std::optional<TSceneFace> SceneFace(const TShape& shape) {
  const auto* rectangle = dynamic_cast<const TRectangularShape*>(&shape);
  if (rectangle == nullptr || rectangle->NumberOfPoints < 4) return std::nullopt;
  TSceneFace face;
  for (int i = 1; i <= 4; ++i) face[i - 1] = ToScenePoint(rectangle->GetPoint(i));
  return face;
}

// The point of the face's plane nearest to Point, kept within the face. Faces are rectangles:
// their edges from corner 1 are at right angles.
TPoint3D NearestOnFace(const TSceneFace& face, const TPoint3D& point) {
  const TPoint3D along = face[1] - face[0];
  const TPoint3D across = face[3] - face[0];
  const auto share = [&](const TPoint3D& edge) {
    const double squared = Dot(edge, edge);
    return squared > 0.0 ? std::clamp(Dot(point - face[0], edge) / squared, 0.0, 1.0) : 0.0;
  };
  return face[0] + along * share(along) + across * share(across);
}

double DistanceToFace(const TSceneFace& face, const TPoint3D& point) {
  return Length(point - NearestOnFace(face, point));
}

bool Crosses(const TSceneFace& face, const TPoint3D& from, const TPoint3D& to) {
  const TPoint3D normal = Cross(face[1] - face[0], face[3] - face[0]);
  const double before = Dot(normal, from - face[0]);
  const double after = Dot(normal, to - face[0]);
  const bool sameSide = (before > 0.0 && after > 0.0) || (before < 0.0 && after < 0.0);
  if (sameSide || before == after) return false;
  const TPoint3D met = from + (to - from) * (before / (before - after));
  return DistanceToFace(face, met) < 1e-9;
}

}  // namespace

std::array<TPoint3D, 8> TSceneBox::Corners() const {
  std::array<TPoint3D, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {(i & 1) != 0 ? High.X : Low.X, (i & 2) != 0 ? High.Y : Low.Y,
                  (i & 4) != 0 ? High.Z : Low.Z};
  }
  return corners;
}

void TSceneBox::Include(const TPoint3D& Point) {
  Low = {std::min(Low.X, Point.X), std::min(Low.Y, Point.Y), std::min(Low.Z, Point.Z)};
  High = {std::max(High.X, Point.X), std::max(High.Y, Point.Y), std::max(High.Z, Point.Z)};
}

TCameraSurroundings CameraSurroundings(const TArena& Arena) {
  TCameraSurroundings surroundings;
  if (const std::optional<TFogSettings> fog = FogSettings(Arena.Ambience())) {
    surroundings.FogEnd = fog->End;
  }
  for (int i = 1; i <= Arena.GetNumberOfObjects(); ++i) {
    const TArenaObject& object = Arena.GetObject(i);
    IncludeFacelessLook(surroundings.Extent, object);
    for (int k = 1; k <= object.Shapes.Count(); ++k) {
      const std::optional<TSceneFace> face = SceneFace(object.Shapes.GetShape(k));
      if (!face) continue;
      for (const TPoint3D& corner : *face) IncludeInExtent(surroundings.Extent, corner);
      surroundings.Faces.push_back(*face);
    }
  }
  return surroundings;
}

bool WayIsClear(const TCameraSurroundings& Surroundings, const TPoint3D& From, const TPoint3D& To,
                double Clearance) {
  return std::none_of(
      Surroundings.Faces.begin(), Surroundings.Faces.end(), [&](const TSceneFace& face) {
        const double end = DistanceToFace(face, To);
        return Crosses(face, From, To) || (end < Clearance && end < DistanceToFace(face, From));
      });
}

}  // namespace vantu
