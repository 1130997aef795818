// The fast ray cast and circle test against the plain loops over every segment: over many
// generated arenas they must give the same doubles and the same verdicts, bit for bit. The
// arenas lie on a coarse grid, so that rays run exactly through end points, segments lie on
// the ray's line, vertices are shared and origins sit on vertices.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "arena/RayCaster.h"
#include "arena/RoughAngle.h"
#include "arena/SegmentSet.h"
#include "arena/Slices.h"
#include "foundations/Geometry.h"

namespace vantu {
namespace {

struct TGenerated {
  TSliceList Slices;
  std::vector<TSegmentSet::TVertex> Corners;  // every end point, as added
};

class TArenaGenerator {
public:
  explicit TArenaGenerator(std::uint64_t seed) : random_(seed) {}

  double Coordinate() {
    // Mostly grid points (shared vertices, collinear segments), sometimes anywhere.
    if (Chance(0.8)) return std::uniform_int_distribution<int>(-6, 6)(random_) * 0.5;
    return std::uniform_real_distribution<double>(-3.0, 3.0)(random_);
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  std::size_t Index(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  TGenerated Arena() {
    TGenerated arena;
    const int slices = std::uniform_int_distribution<int>(1, 4)(random_);
    for (int s = 0; s < slices; ++s) {
      if (Chance(0.1)) arena.Slices.Add(TCircularSlice());
      TPolygonalSlice slice;
      const int segments = std::uniform_int_distribution<int>(1, 12)(random_);
      for (int i = 0; i < segments; ++i) {
        const double x1 = Coordinate();
        const double y1 = Coordinate();
        const bool zeroLength = Chance(0.05);
        const double x2 = zeroLength ? x1 : Coordinate();
        const double y2 = zeroLength ? y1 : Coordinate();
        slice.AddSegment(x1, y1, x2, y2);
        arena.Corners.push_back({x1, y1});
        arena.Corners.push_back({x2, y2});
      }
      arena.Slices.Add(slice);
    }
    return arena;
  }

  // Directions worth a ray from (x0, y0): exactly through every end point, just beside it and
  // about where the caster stops trusting rough directions, the special angles, and random
  // ones.
  std::vector<double> Angles(const TGenerated& arena, double x0, double y0) {
    std::vector<double> angles = {
        0.0, -0.0, Pi, -Pi, HalfPi, -HalfPi, std::nextafter(Pi, 0.0), std::nextafter(-Pi, 0.0)};
    for (const auto& corner : arena.Corners) {
      const double through = std::atan2(corner.Y - y0, corner.X - x0);
      angles.push_back(through);
      angles.push_back(std::nextafter(through, 4.0));
      angles.push_back(std::nextafter(through, -4.0));
      const double asides[] = {1.0, 19.0, 20.0, 21.0};
      const double aside = asides[Index(std::size(asides))] * RoughAngleError;
      angles.push_back(WrapAngle(through + (Chance(0.5) ? aside : -aside)));
    }
    for (int i = 0; i < 16; ++i) {
      angles.push_back(std::uniform_real_distribution<double>(-Pi, Pi)(random_));
    }
    return angles;
  }

private:
  std::mt19937_64 random_;
};

void ExpectSameBits(double fast, double plain, const char* what, double angle) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(plain))
      << what << ": " << fast << " instead of " << plain << " at angle " << angle;
}

TEST(RayCasterTest, GivesThePlainLoopsDoublesOverGeneratedArenas) {
  TArenaGenerator generate(20261215);
  for (int a = 0; a < 300; ++a) {
    const TGenerated arena = generate.Arena();
    TRayCaster caster(arena.Slices);
    for (int o = 0; o < 10; ++o) {
      const auto& corner = arena.Corners[static_cast<std::size_t>(o) % arena.Corners.size()];
      double x0 = o < 2 ? corner.X : generate.Coordinate();
      double y0 = o < 2 ? corner.Y : generate.Coordinate();
      if (o >= 8) {
        // Beside the middle of a segment, where it is seen across almost exactly pi.
        const auto& other = arena.Corners[static_cast<std::size_t>(o) % arena.Corners.size() ^ 1];
        const double aside[] = {0.0, 1e-12, 1e-6, 1e-5, 3e-5};
        x0 = (corner.X + other.X) / 2;
        y0 = (corner.Y + other.Y) / 2 + aside[generate.Index(std::size(aside))];
      }
      caster.SetOrigin(x0, y0);
      const std::vector<double> angles = generate.Angles(arena, x0, y0);
      std::vector<double> fan(angles.size());
      caster.NearestHits(angles, fan);
      for (std::size_t i = 0; i < angles.size(); ++i) {
        const double plain = NearestHit(arena.Slices, x0, y0, angles[i]);
        ExpectSameBits(caster.NearestHit(angles[i]), plain, "single ray", angles[i]);
        ExpectSameBits(fan[i], plain, "fan", angles[i]);
      }
      if (HasFailure()) return;
    }
  }
}

// Laser fans: evenly spaced, swept either way, wrapped once where they cross the direction
// -pi/pi, narrower and wider than half a turn, from corners, from beside segments and from
// anywhere. Segments behind a fan are passed over, those at its edges must not be.
TEST(RayCasterTest, GivesThePlainLoopsDoublesForLaserFans) {
  TArenaGenerator generate(7);
  for (int a = 0; a < 60; ++a) {
    const TGenerated arena = generate.Arena();
    TRayCaster caster(arena.Slices);
    const auto& corner = arena.Corners[generate.Index(arena.Corners.size())];
    const auto& other = arena.Corners[generate.Index(arena.Corners.size())];
    const double x0 = a % 3 == 0 ? corner.X : a % 3 == 1 ? (corner.X + other.X) / 2 : 0.25;
    const double y0 = a % 3 == 0 ? corner.Y : a % 3 == 1 ? (corner.Y + other.Y) / 2 : -0.25;
    caster.SetOrigin(x0, y0);
    for (const double heading : {3.0, -3.0, Pi, 0.0, HalfPi, 1.0}) {
      for (const double halfWidth : {HalfPi, 1.0, 1.75, 2.5}) {
        for (const double sweep : {1.0, -1.0}) {
          std::vector<double> angles;
          for (int i = 0; i < 91; ++i)
            angles.push_back(WrapAngle(heading + sweep * halfWidth * (i / 45.0 - 1)));
          std::vector<double> fan(angles.size());
          caster.NearestHits(angles, fan);
          for (std::size_t i = 0; i < angles.size(); ++i) {
            ExpectSameBits(fan[i], NearestHit(arena.Slices, x0, y0, angles[i]), "fan", angles[i]);
          }
          if (HasFailure()) return;
        }
      }
    }
  }
}

// Segments across the outermost rays of a fan, their end points a little outside and a little
// inside, one at a time: the rays at the edge must see them. Segments just outside are seen by
// none.
TEST(RayCasterTest, SeesSegmentsAcrossTheEdgesOfAFan) {
  for (const double heading : {0.3, 2.9, -HalfPi}) {
    for (const double halfWidth : {1.0, HalfPi, 2.0}) {
      std::vector<double> angles;
      for (int i = 0; i < 31; ++i)
        angles.push_back(WrapAngle(heading + halfWidth * (i / 15.0 - 1)));
      for (const double aside : {1e-6, 1e-4, 1e-3, 1e-2}) {
        for (const double edge : {heading - halfWidth, heading + halfWidth}) {
          const double outward = edge < heading ? -1.0 : 1.0;
          for (const double end : {edge - outward * aside, edge + outward * 3 * aside}) {
            const double start = edge + outward * aside;
            TPolygonalSlice slice;
            slice.AddSegment(std::cos(start), std::sin(start), 2.5 * std::cos(end),
                             2.5 * std::sin(end));
            TSliceList slices;
            slices.Add(slice);
            TRayCaster caster(slices);
            caster.SetOrigin(0, 0);
            std::vector<double> fan(angles.size());
            caster.NearestHits(angles, fan);
            for (std::size_t i = 0; i < angles.size(); ++i) {
              ExpectSameBits(fan[i], NearestHit(slices, 0, 0, angles[i]), "fan", angles[i]);
            }
          }
        }
      }
    }
  }
}

// A fan of three rays whose edge ray runs within rounding of a segment's end point, on either
// side of it, the segment reaching away from the fan: end points on an axis through the origin
// or beside edge rays of small angle (where doubles lie densest), in fans of half a turn
// (edge rays square to the middle one) and of any width. Passing over the end points behind a
// fan must never take one that the edge ray sees; without its margin it takes some of these.
TEST(RayCasterTest, PassesOverNoSegmentThatAnEdgeRaySees) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 60000; ++i) {
    const double side = i % 2 == 0 ? 1.0 : -1.0;
    const double halfWidth = i % 3 != 0 ? HalfPi : 0.2 + 2.9 * unit(random);
    const bool onAxis = i % 5 == 0;
    const int quarter = static_cast<int>(4 * unit(random)) - 2;
    const double axisX = quarter == 0 ? 1.0 : quarter == -2 ? -1.0 : 0.0;
    const double axisY = quarter == 1 ? 1.0 : quarter == -1 ? -1.0 : 0.0;
    double edge = std::atan2(axisY, axisX);
    for (int ulps = static_cast<int>(7 * unit(random)) - 3; ulps != 0; ulps -= ulps > 0 ? 1 : -1)
      edge = WrapAngle(std::nextafter(edge, ulps > 0 ? 4.0 : -4.0));
    if (!onAxis) edge = 2 * unit(random) - 1;
    const double heading = WrapAngle(edge - side * halfWidth);
    const std::vector<double> angles = {edge, heading, WrapAngle(heading - side * halfWidth)};
    const double x0 = unit(random) < 0.5 ? 0.0 : 4 * unit(random) - 2;
    const double y0 = unit(random) < 0.5 ? 0.0 : 4 * unit(random) - 2;
    const double distance = 0.1 + 5 * unit(random);
    const double inside = (4 * unit(random) - 1) * 1e-16 * std::max(std::fabs(edge), 1e-3);
    const double towards = edge - side * inside;
    const double x1 = x0 + distance * (onAxis ? axisX : std::cos(towards));
    const double y1 = y0 + distance * (onAxis ? axisY : std::sin(towards));
    const double away = edge + side * (0.05 + unit(random) * std::max(0.0, Pi - halfWidth - 0.1));
    TPolygonalSlice slice;
    slice.AddSegment(x1, y1, x0 + 2 * std::cos(away), y0 + 2 * std::sin(away));
    TSliceList slices;
    slices.Add(slice);
    TRayCaster caster(slices);
    caster.SetOrigin(x0, y0);
    std::vector<double> fan(angles.size());
    caster.NearestHits(angles, fan);
    for (std::size_t k = 0; k < angles.size(); ++k) {
      ExpectSameBits(fan[k], NearestHit(slices, x0, y0, angles[k]), "fan", angles[k]);
    }
    if (HasFailure()) return;
  }
}

TEST(RayCasterTest, RaysOfNoNumberAndOriginsOfNoNumberHitNothing) {
  TPolygonalSlice wall;
  wall.AddSegment(1, -1, 1, 1);
  TSliceList slices;
  slices.Add(wall);
  TRayCaster caster(slices);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> angles = {nan, 0.0, nan};
  std::vector<double> fan(3);
  caster.SetOrigin(0, 0);
  caster.NearestHits(angles, fan);
  EXPECT_EQ(fan, (std::vector<double>{NoHitDistance, 1.0, NoHitDistance}));
  caster.SetOrigin(nan, 0);
  caster.NearestHits(angles, fan);
  EXPECT_EQ(fan, (std::vector<double>(3, NoHitDistance)));
  EXPECT_EQ(NearestHit(slices, nan, 0, 0.0), NoHitDistance);
}

bool PlainTouch(const TSliceList& slices, double cx, double cy, double r) {
  for (int s = 1; s <= slices.Count(); ++s) {
    const auto* slice = dynamic_cast<const TPolygonalSlice*>(&slices.GetSlice(s));
    if (slice == nullptr) continue;
    for (int i = 1; i <= slice->NumberOfSegments(); ++i) {
      if (SegmentTouchesCircle(slice->Segment(i, 1), slice->Segment(i, 2), slice->Segment(i, 3),
                               slice->Segment(i, 4), cx, cy, r)) {
        return true;
      }
    }
  }
  return false;
}

TEST(SegmentSetTest, TouchesCircleGivesThePlainVerdictsOverGeneratedArenas) {
  TArenaGenerator generate(511541);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  int touches = 0;
  int misses = 0;
  for (int a = 0; a < 300; ++a) {
    const TGenerated arena = generate.Arena();
    const TSegmentSet segments(arena.Slices);
    for (int c = 0; c < 40; ++c) {
      const auto& corner = arena.Corners[static_cast<std::size_t>(c) % arena.Corners.size()];
      const double cx = generate.Coordinate();
      const double cy = generate.Coordinate();
      // Circles through an end point exactly, tangent ones on the grid, and any radius.
      const double radii[] = {std::hypot(corner.X - cx, corner.Y - cy),
                              0.5,
                              0.0,
                              -0.5,
                              std::nextafter(std::hypot(corner.X - cx, corner.Y - cy), 0.0),
                              nan};
      for (const double r : radii) {
        const bool plain = PlainTouch(arena.Slices, cx, cy, r);
        EXPECT_EQ(segments.TouchesCircle(cx, cy, r), plain)
            << "centre (" << cx << ", " << cy << "), radius " << r;
        (plain ? touches : misses) += 1;
      }
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(touches, 1000);
  EXPECT_GT(misses, 1000);
}

// Far from the origin the plain test's rounding is largest; the fast test must still agree,
// also where the circle only grazes a segment.
TEST(SegmentSetTest, TouchesCircleAgreesFarFromTheOriginAndForTinyRobots) {
  TArenaGenerator generate(3);
  for (const double offset : {1e3, 1e7, 1e12}) {
    for (int a = 0; a < 50; ++a) {
      TPolygonalSlice slice;
      for (int i = 0; i < 6; ++i) {
        slice.AddSegment(offset + generate.Coordinate(), offset + generate.Coordinate(),
                         offset + generate.Coordinate(), offset + generate.Coordinate());
      }
      TSliceList slices;
      slices.Add(slice);
      const TSegmentSet segments(slices);
      for (int c = 0; c < 40; ++c) {
        const double cx = offset + generate.Coordinate();
        const double cy = offset + generate.Coordinate();
        for (const double r : {0.5, 1e-9, 0.0}) {
          EXPECT_EQ(segments.TouchesCircle(cx, cy, r), PlainTouch(slices, cx, cy, r))
              << "offset " << offset << ", centre (" << cx << ", " << cy << "), radius " << r;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantu
