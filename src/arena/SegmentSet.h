#pragma once

#include <vector>

#include "arena/Slices.h"

namespace vantu {

// The segments of a slice list's polygonal slices, flattened once, so that ray casts and
// circle tests run over plain arrays without looking at slice types. Segments keep the
// list's order; end points that are equal bit for bit are stored once as a vertex.
class TSegmentSet {
public:
  struct TVertex {
    double X;
    double Y;
  };
  struct TSegment {
    double X1, Y1, X2, Y2;
    double Fx, Fy;  // X2 - X1, Y2 - Y1
    int First;      // vertex of (X1, Y1)
    int Second;     // vertex of (X2, Y2)
  };

  explicit TSegmentSet(const TSliceList& slices);

  const std::vector<TSegment>& Segments() const { return segments_; }
  const std::vector<TVertex>& Vertices() const { return vertices_; }

  // SegmentTouchesCircle for any segment, in fewer steps: segments whose bounds lie far
  // from the circle are passed over, which never changes the answer (see the .cpp).
  bool TouchesCircle(double cx, double cy, double r) const;

private:
  struct TBounds {
    double Left, Bottom, Right, Top;
  };

  bool TouchesAny(double cx, double cy, double r) const;

  std::vector<TSegment> segments_;
  std::vector<TVertex> vertices_;
  std::vector<TBounds> bounds_;
  double largestCoordinate_ = 0.0;  // of all end points, in magnitude; infinite or NaN when any is
};

}  // namespace vantu
