#pragma once

#include <span>
#include <vector>

#include "arena/RayGeometry.h"
#include "arena/SegmentSet.h"

namespace vantu {

// Casts rays from one origin against a slice list and returns, for every ray, exactly the
// double NearestHit returns. What depends only on the origin is computed once when it is
// set: the direction of every vertex (one atan2 each, however many segments share it), every
// segment's sight interval and the origin's part of every distance. A fan of rays is then
// swept in angle order, each segment visiting only the rays inside its interval.
class TRayCaster {
public:
  // Keeps what it needs of the slices, not the slices themselves.
  explicit TRayCaster(const TSliceList& slices);

  // Must come before the first cast.
  void SetOrigin(double x0, double y0);

  // NearestHit(slices, x0, y0, angle) for the origin set last.
  double NearestHit(double angle) const;

  // Distances[i] := NearestHit(Angles[i]) for every ray; both spans have the same length.
  void NearestHits(std::span<const double> angles, std::span<double> distances);

private:
  // The fan's rays by ascending angle, a column a quantity.
  struct TSortedFan {
    std::vector<double> Angle;
    std::vector<double> Sin;
    std::vector<double> Cos;
    std::vector<double> Nearest;  // the nearest hit so far
  };

  void OrderRays(std::span<const double> angles);
  void PrepareFan(std::span<const double> angles);
  // Takes the segment's distance into every ray of the sorted fan from First to Last (not
  // included) whose angle lies inside the interval.
  void VisitRaysInside(const TSightInterval& interval, std::size_t segment, std::size_t first,
                       std::size_t last);

  TSegmentSet segments_;
  std::vector<double> vertexAngles_;
  std::vector<TSegmentSight> sights_;
  std::vector<double> offsetCrosses_;
  std::vector<std::size_t> order_;  // of the fan's rays by angle, those of angle NaN left out
  TSortedFan fan_;
};

}  // namespace vantu
