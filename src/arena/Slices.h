#pragma once

#include <memory>
#include <vector>

#include "foundations/Matrices.h"

namespace vantu {

// What a horizontal cut leaves of the obstacles: the geometry sensors and collisions see.
class TSlice {
public:
  virtual ~TSlice() = default;
  virtual std::unique_ptr<TSlice> Copy() const = 0;
  virtual void Clear() = 0;

protected:
  TSlice() = default;
  TSlice(const TSlice&) = default;
  TSlice& operator=(const TSlice&) = default;
};

// Line segments in the floor plane; row i of Segments is x1, y1, x2, y2 of segment i.
class TPolygonalSlice : public TSlice {
public:
  TMatrix Segments;

  void AddSegment(double X1, double Y1, double X2, double Y2);
  int NumberOfSegments() const { return Segments.Rows(); }
  // Element J (1 to 4) of segment I (1 to NumberOfSegments()); other indices throw
  // EAssertionFailed.
  double Segment(int I, int J) const;

  std::unique_ptr<TSlice> Copy() const override;
  void Clear() override;
};

// A circle in the floor plane. Nothing in the system creates one; every consumer of slice
// lists passes over it.
class TCircularSlice : public TSlice {
public:
  double X = 0.0;
  double Y = 0.0;
  double Radius = 0.0;

  std::unique_ptr<TSlice> Copy() const override;
  void Clear() override;
};

// An owning list of slices, 1-based. Adding a slice stores a copy of it.
class TSliceList {
public:
  void Add(const TSlice& Slice);
  int Count() const { return static_cast<int>(slices_.size()); }
  // I from 1 to Count(); another index throws EAssertionFailed.
  const TSlice& GetSlice(int I) const;
  void Clear() { slices_.clear(); }

private:
  std::vector<std::unique_ptr<TSlice>> slices_;
};

// Values at or above this mean that a ray hit nothing.
inline constexpr double NoHitDistance = 1e10;

// Distance from (X0, Y0) along direction Angle (radians in [-pi, pi]) to the nearest segment
// of the polygonal slices; NoHitDistance when none is hit. A ray exactly through an end
// point of a segment does not hit that segment.
double NearestHit(const TSliceList& Slices, double X0, double Y0, double Angle);

// Whether the segment (X1, Y1)-(X2, Y2) comes within R of the centre (CX, CY).
bool SegmentTouchesCircle(double X1, double Y1, double X2, double Y2, double CX, double CY,
                          double R);

}  // namespace vantu
