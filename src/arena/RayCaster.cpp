#include "arena/RayCaster.h"

#include <algorithm>
#include <cmath>

#include "foundations/Assertion.h"

namespace vantu {

TRayCaster::TRayCaster(const TSliceList& slices) : segments_(slices) {}

void TRayCaster::SetOrigin(double x0, double y0) {
  const auto& vertices = segments_.Vertices();
  vertexAngles_.resize(vertices.size());
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    vertexAngles_[v] = std::atan2(vertices[v].Y - y0, vertices[v].X - x0);
  }
  const auto& segments = segments_.Segments();
  sights_.resize(segments.size());
  offsetCrosses_.resize(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const TSegmentSet::TSegment& s = segments[i];
    sights_[i] = SegmentSight(vertexAngles_[static_cast<std::size_t>(s.First)],
                              vertexAngles_[static_cast<std::size_t>(s.Second)]);
    offsetCrosses_[i] = OffsetCross(x0, y0, s.X1, s.Y1, s.Fx, s.Fy);
  }
}

double TRayCaster::NearestHit(double angle) const {
  Assert(sights_.size() == segments_.Segments().size());
  const double sinAngle = std::sin(angle);
  const double cosAngle = std::cos(angle);
  double nearest = NoHitDistance;
  const auto& segments = segments_.Segments();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!Sees(sights_[i], angle)) continue;
    nearest = std::min(nearest, DistanceAlongRay(offsetCrosses_[i], segments[i].Fx,
                                                 segments[i].Fy, sinAngle, cosAngle));
  }
  return nearest;
}

// A laser's fan is sorted, ascending or descending, but for one turn across -pi/pi: such a
// fan is put in order in linear time; any other order is sorted. Rays of angle NaN lie inside
// no interval and are left out.
void TRayCaster::OrderRays(std::span<const double> angles) {
  order_.clear();
  for (std::size_t i = 0; i < angles.size(); ++i) {
    if (!std::isnan(angles[i])) order_.push_back(i);
  }
  const auto byAngle = [angles](std::size_t a, std::size_t b) { return angles[a] < angles[b]; };
  std::size_t descents = 0;
  for (std::size_t k = 1; k < order_.size(); ++k) descents += byAngle(order_[k], order_[k - 1]);
  if (2 * descents > order_.size()) std::reverse(order_.begin(), order_.end());
  const auto turn = std::is_sorted_until(order_.begin(), order_.end(), byAngle);
  if (turn != order_.end() && std::is_sorted(turn, order_.end(), byAngle) &&
      !byAngle(order_.front(), order_.back())) {
    std::rotate(order_.begin(), turn, order_.end());
  }
  if (!std::is_sorted(order_.begin(), order_.end(), byAngle)) {
    std::sort(order_.begin(), order_.end(), byAngle);
  }
}

void TRayCaster::PrepareFan(std::span<const double> angles) {
  OrderRays(angles);
  const std::size_t n = order_.size();
  for (auto* column : {&fan_.Angle, &fan_.Sin, &fan_.Cos, &fan_.Nearest}) column->resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const double angle = angles[order_[k]];
    fan_.Angle[k] = angle;
    fan_.Sin[k] = std::sin(angle);
    fan_.Cos[k] = std::cos(angle);
    fan_.Nearest[k] = NoHitDistance;
  }
}

void TRayCaster::VisitRaysInside(const TSightInterval& interval, std::size_t segment,
                                 std::size_t first, std::size_t last) {
  const double* angles = fan_.Angle.data();
  const double* inside = std::upper_bound(angles + first, angles + last, interval.Lo);
  const double* beyond = std::lower_bound(inside, angles + last, interval.Hi);
  const TSegmentSet::TSegment& s = segments_.Segments()[segment];
  const double offsetCross = offsetCrosses_[segment];
  for (auto k = static_cast<std::size_t>(inside - angles); k < static_cast<std::size_t>(beyond - angles); ++k) {
    fan_.Nearest[k] =
        std::min(fan_.Nearest[k], DistanceAlongRay(offsetCross, s.Fx, s.Fy, fan_.Sin[k], fan_.Cos[k]));
  }
}

// The nearest hit is a minimum over the ray's candidates, which are never negative, and a NaN
// never replaces it: visiting the candidates segment by segment gives the same double as the
// plain loop's order.
void TRayCaster::NearestHits(std::span<const double> angles, std::span<double> distances) {
  Assert(angles.size() == distances.size() && sights_.size() == segments_.Segments().size());
  PrepareFan(angles);
  const auto firstNonNegative = static_cast<std::size_t>(
      std::partition_point(fan_.Angle.begin(), fan_.Angle.end(), [](double a) { return a < 0; }) -
      fan_.Angle.begin());
  for (std::size_t i = 0; i < sights_.size(); ++i) {
    VisitRaysInside(sights_[i].Negative, i, 0, firstNonNegative);
    VisitRaysInside(sights_[i].NonNegative, i, firstNonNegative, fan_.Angle.size());
  }
  std::fill(distances.begin(), distances.end(), NoHitDistance);
  for (std::size_t k = 0; k < order_.size(); ++k) distances[order_[k]] = fan_.Nearest[k];
}

}  // namespace vantu
