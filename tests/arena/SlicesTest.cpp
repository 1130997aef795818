/*
 * Checks the distance a ray travels to the nearest segment, the contact between a segment and a
 * circle, and the list that stores slices. The ray tests build a slice list from end points and
 * ask NearestHit for a distance, where NoHitDistance stands for a miss. The circle tests pass raw
 * coordinates and need no list. Slices, segments and the four coordinates of a segment are all
 * counted from 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "arena/Slices.h"
#include "foundations/Assertion.h"
#include "foundations/Geometry.h"

namespace vantu {
namespace {

using TSegment = std::array<double, 4>;

// Puts all segments into one polygonal slice. The list keeps its own copy, so it can be returned
// after the local slice is gone.
TSliceList sliceListOf(std::initializer_list<TSegment> segments) {
  TPolygonalSlice slice;
  for (const auto& [x1, y1, x2, y2] : segments) slice.AddSegment(x1, y1, x2, y2);
  TSliceList list;
  list.Add(slice);
  return list;
}

struct TRayCase {
  const char* name;
  TSegment segment;
  double x0;
  double y0;
  double angle;
  double expected;
};

// Rays are tested against the open interval of directions a segment spans, so a ray through an end
// point misses. The segment from (-1, -1) to (-1, 1) spans -3pi/4 to 3pi/4 by way of pi: both pi
// and -pi hit it at distance 1, while -2.0 lies outside, since -3pi/4 is about -2.356.
TEST(NearestHitTest, SingleSegment) {
  const TRayCase cases[] = {
      {"straight ahead", {1, -1, 1, 1}, 0, 0, 0, 1},
      {"end point exactly on the ray", {1, 0, 1, 1}, 0, 0, 0, NoHitDistance},
      {"other end point exactly on the ray", {1, 1, 1, 0}, 0, 0, 0, NoHitDistance},
      {"behind the origin", {-1, -1, -1, 1}, 0, 0, 0, NoHitDistance},
      {"across -pi/pi, looking at +pi", {-1, -1, -1, 1}, 0, 0, Pi, 1},
      {"across -pi/pi, looking at -pi", {-1, -1, -1, 1}, 0, 0, -Pi, 1},
      {"across -pi/pi, outside the turned interval", {-1, -1, -1, 1}, 0, 0, -2.0, NoHitDistance},
      {"oblique segment", {2, 0, 0, 2}, 0, 0, Pi / 4, std::sqrt(2.0)},
      {"from an offset origin", {5, 1, 5, 3}, 1, 2, 0, 4},
      {"looking past the segment's side", {1, -1, 1, 1}, 0, 0, HalfPi, NoHitDistance},
  };
  for (const TRayCase& c : cases) {
    const TSliceList list = sliceListOf({c.segment});
    const double hit = NearestHit(list, c.x0, c.y0, c.angle);
    // A miss must be exactly NoHitDistance, so the tolerance is kept for real distances such as
    // the square root of 2.
    if (c.expected >= NoHitDistance) {
      EXPECT_EQ(hit, NoHitDistance) << c.name;
    } else {
      EXPECT_NEAR(hit, c.expected, 1e-3) << c.name;
    }
  }
}

TEST(NearestHitTest, ExactValuesOfTheRule) {
  // The ray at -3 crosses x = -1 at distance 1 / |cos(-3)|.
  EXPECT_DOUBLE_EQ(NearestHit(sliceListOf({{-1, -1, -1, 1}}), 0, 0, -3.0), 1 / -std::cos(-3.0));
  // A segment lying on the ray's line is seen under one direction only: no candidate.
  EXPECT_EQ(NearestHit(sliceListOf({{1, 0, 2, 0}}), 0, 0, 0), NoHitDistance);
}

// A segment from straight behind the origin (-pi exactly) upwards: turned around, its interval
// ends at -pi + 2 pi, which rounds above the double pi only when 2 pi is taken at extended
// precision. The ray of angle pi, the double just below the true pi, passes above the end
// point and meets the segment.
TEST(NearestHitTest, TurnedIntervalsEndByTheExtendedTwoPi) {
  // The sign of the zero matters: atan2(-0.0, -1) is -pi, whereas atan2(0.0, -1) is +pi and would
  // not give an interval that has to be turned.
  EXPECT_EQ(NearestHit(sliceListOf({{-1, -0.0, -1, 1}}), 0, 0, Pi), 1.0);
}

TEST(NearestHitTest, NearestOfAllSegmentsOfAllPolygonalSlices) {
  TSliceList list = sliceListOf({{3, -1, 3, 1}, {2, -1, 2, 1}});
  TCircularSlice circle;
  circle.Radius = 10;
  list.Add(circle);
  TPolygonalSlice nearer;
  // Runs downwards, unlike the two segments at distances 3 and 2, and stands in a later slice
  // behind a circular one. The result 1.5 therefore needs the search to go on past the circle and
  // to accept either order of end points.
  nearer.AddSegment(1.5, 1, 1.5, -1);
  list.Add(nearer);
  EXPECT_DOUBLE_EQ(NearestHit(list, 0, 0, 0), 1.5);
  EXPECT_EQ(NearestHit(TSliceList(), 0, 0, 0), NoHitDistance);
}

struct TCircleCase {
  const char* name;
  TSegment segment;
  double radius;
  bool expected;
};

// Contact is judged on the segment, not on its endless line: x = 0.3 passes within 0.5 of the
// centre, but the part from y = 2 to y = 3 does not. A distance equal to the radius counts as
// touching, and a segment of zero length is treated as a point.
TEST(SegmentTouchesCircleTest, CentreAtOrigin) {
  const TCircleCase cases[] = {
      {"line passes outside", {1, -1, 1, 1}, 0.5, false},
      {"tangent", {1, -1, 1, 1}, 1.0, true},
      {"line crosses, projection before the segment", {0.3, 2, 0.3, 3}, 0.5, false},
      {"line crosses, projection after the segment", {0.3, -3, 0.3, -2}, 0.5, false},
      {"end point inside", {0.3, 0.3, 5, 5}, 0.5, true},
      {"end point exactly on the circle", {0.5, 0, 5, 0}, 0.5, true},
      {"crosses through the middle", {-2, 0.1, 2, 0.1}, 0.5, true},
      {"zero length outside", {2, 2, 2, 2}, 0.5, false},
      {"zero length inside", {0.1, 0.1, 0.1, 0.1}, 0.5, true},
  };
  for (const TCircleCase& c : cases) {
    const auto& [x1, y1, x2, y2] = c.segment;
    EXPECT_EQ(SegmentTouchesCircle(x1, y1, x2, y2, 0, 0, c.radius), c.expected) << c.name;
  }
}

TEST(SegmentTouchesCircleTest, OffCentreCircle) {
  // The centre (5, 0.3) is 0.3 from the segment, within the radius 0.4; moved up to (5, 0.5) it is
  // out of reach.
  EXPECT_TRUE(SegmentTouchesCircle(0, 0, 10, 0, 5, 0.3, 0.4));
  EXPECT_FALSE(SegmentTouchesCircle(0, 0, 10, 0, 5, 0.5, 0.4));
}

TEST(SliceListTest, StoresCopiesAndChecksIndices) {
  TPolygonalSlice working;
  working.AddSegment(1, 2, 3, 4);
  TSliceList list;
  list.Add(working);
  // The same slice is emptied and refilled after it was added. If the list kept a reference, its
  // first entry would now show two segments instead of one.
  working.Clear();
  working.AddSegment(5, 6, 7, 8);
  working.AddSegment(9, 10, 11, 12);
  list.Add(working);

  ASSERT_EQ(list.Count(), 2);
  const auto& first = dynamic_cast<const TPolygonalSlice&>(list.GetSlice(1));
  ASSERT_EQ(first.NumberOfSegments(), 1);
  EXPECT_EQ(first.Segment(1, 4), 4);
  EXPECT_EQ(dynamic_cast<const TPolygonalSlice&>(list.GetSlice(2)).Segment(2, 1), 9);
  // One past the end is refused for the slice, the segment and the coordinate alike.
  EXPECT_THROW(list.GetSlice(3), EAssertionFailed);
  EXPECT_THROW(first.Segment(2, 1), EAssertionFailed);
  EXPECT_THROW(first.Segment(1, 5), EAssertionFailed);
}

}  // namespace
}  // namespace vantu
