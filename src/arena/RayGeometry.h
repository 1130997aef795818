#pragma once

#include <algorithm>
#include <cmath>

#include "foundations/Geometry.h"

namespace vantu {

// The formulas of the ray cast, shared by the plain loop over every segment and the fast
// caster so that both compute every value by the same operations in the same order.

// A ray of direction Angle is a candidate for a segment only when Lo < Angle < Hi.
struct TSightInterval {
  double Lo;
  double Hi;
};

// The directions under which a segment is seen from a point, for rays of non-negative and of
// negative angle. They differ only for a segment seen across the direction -pi/pi, whose
// interval is turned around one way or the other.
struct TSegmentSight {
  TSightInterval NonNegative;
  TSightInterval Negative;
};

// The sight of a segment whose end points are seen in the directions Lo <= Hi, turned around
// or not.
inline TSegmentSight SightBetween(double lo, double hi, bool turned) {
  if (turned) {
    return {{hi, static_cast<double>(lo + ExtendedTwoPi)},
            {static_cast<double>(hi - ExtendedTwoPi), lo}};
  }
  return {{lo, hi}, {lo, hi}};
}

// A1 and A2: the directions of the segment's end points seen from the point (atan2 values).
inline TSegmentSight SegmentSight(double a1, double a2) {
  const double lo = std::min(a1, a2);
  const double hi = std::max(a1, a2);
  return SightBetween(lo, hi, static_cast<long double>(hi) - lo > ExtendedPi);
}

inline bool Sees(const TSegmentSight& sight, double angle) {
  const TSightInterval& interval = angle >= 0 ? sight.NonNegative : sight.Negative;
  return interval.Lo < angle && angle < interval.Hi;
}

// The distance of a ray that never meets a segment's line; it never wins.
inline constexpr double ParallelDistance = 1e20;

// The part of the distance that depends on the origin and the segment only: the cross product
// of the origin's offset from the first end point with the segment (Fx = x2 - x1, Fy = y2 - y1).
inline double OffsetCross(double x0, double y0, double x1, double y1, double fx, double fy) {
  return (x0 - x1) * fy - (y0 - y1) * fx;
}

// Distance from the origin to the segment's line along a ray of the given sine and cosine.
inline double DistanceAlongRay(double offsetCross, double fx, double fy, double sinAngle,
                               double cosAngle) {
  const double d = fx * sinAngle - fy * cosAngle;
  if (d == 0) return ParallelDistance;
  return std::fabs(offsetCross / d);
}

}  // namespace vantu
