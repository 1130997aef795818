#include "arena/SegmentSet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace vantu {

namespace {

// Vertices are told apart by their bits: 0 and -0 lie in different directions for atan2.
using TVertexKey = std::pair<std::uint64_t, std::uint64_t>;

TVertexKey KeyOf(double x, double y) {
  return {std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)};
}

double LargerMagnitude(double largest, double x) {
  // NaN must stick, so that a set with a NaN coordinate is never filtered.
  if (std::isnan(x) || std::isnan(largest)) return std::numeric_limits<double>::quiet_NaN();
  return std::max(largest, std::fabs(x));
}

}  // namespace

TSegmentSet::TSegmentSet(const TSliceList& slices) {
  std::map<TVertexKey, int> vertexOf;
  const auto vertex = [&](double x, double y) {
    const auto [found, added] =
        vertexOf.try_emplace(KeyOf(x, y), static_cast<int>(vertices_.size()));
    if (added) vertices_.push_back({x, y});
    return found->second;
  };
  for (int s = 1; s <= slices.Count(); ++s) {
    const auto* slice = dynamic_cast<const TPolygonalSlice*>(&slices.GetSlice(s));
    if (slice == nullptr) continue;
    for (int i = 1; i <= slice->NumberOfSegments(); ++i) {
      const double x1 = slice->Segments.Elements(i, 1);
      const double y1 = slice->Segments.Elements(i, 2);
      const double x2 = slice->Segments.Elements(i, 3);
      const double y2 = slice->Segments.Elements(i, 4);
      segments_.push_back({x1, y1, x2, y2, x2 - x1, y2 - y1, vertex(x1, y1), vertex(x2, y2)});
      bounds_.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
      for (const double c : {x1, y1, x2, y2}) {
        largestCoordinate_ = LargerMagnitude(largestCoordinate_, c);
      }
    }
  }
}

bool TSegmentSet::TouchesAny(double cx, double cy, double r) const {
  for (const TSegment& s : segments_) {
    if (SegmentTouchesCircle(s.X1, s.Y1, s.X2, s.Y2, cx, cy, r)) return true;
  }
  return false;
}

// The plain test's rounding moves its verdict by far less than the margin: its squared
// distances carry errors of a few hundred ulps of the largest squared coordinate M^2, so
// it can find a touch only where the circle comes within about 1e-7 M of the segment. A
// segment whose bounding box lies farther than R + 2e-6 M from the centre is therefore never
// touched in the plain test either. Where the coordinates are not finite or so large that
// squares overflow, every segment is tested.
bool TSegmentSet::TouchesCircle(double cx, double cy, double r) const {
  double largest = largestCoordinate_;
  for (const double c : {cx, cy, r}) largest = LargerMagnitude(largest, c);
  if (!(largest < 1e100)) return TouchesAny(cx, cy, r);

  const double reach = std::fabs(r) + 2e-6 * largest;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const TBounds& b = bounds_[i];
    if (cx - b.Right > reach || b.Left - cx > reach || cy - b.Top > reach ||
        b.Bottom - cy > reach) {
      continue;
    }
    const TSegment& s = segments_[i];
    if (SegmentTouchesCircle(s.X1, s.Y1, s.X2, s.Y2, cx, cy, r)) return true;
  }
  return false;
}

}  // namespace vantu
