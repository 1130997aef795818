#include "arena/Slices.h"

#include <algorithm>
#include <cmath>

#include "arena/RayGeometry.h"
#include "foundations/Assertion.h"

namespace vantu {

void TPolygonalSlice::AddSegment(double X1, double Y1, double X2, double Y2) {
  // An empty matrix has no columns yet, so the first row also sets the width.
  if (Segments.Rows() == 0) {
    Segments.SetSize(1, 4);
  } else {
    Segments.AddRow();
  }
  const int row = Segments.Rows();
  Segments.Elements(row, 1) = X1;
  Segments.Elements(row, 2) = Y1;
  Segments.Elements(row, 3) = X2;
  Segments.Elements(row, 4) = Y2;
}

double TPolygonalSlice::Segment(int I, int J) const {
  Assert(I >= 1 && I <= NumberOfSegments() && J >= 1 && J <= 4);
  return Segments.Elements(I, J);
}

std::unique_ptr<TSlice> TPolygonalSlice::Copy() const {
  return std::make_unique<TPolygonalSlice>(*this);
}

void TPolygonalSlice::Clear() { Segments = TMatrix(); }

std::unique_ptr<TSlice> TCircularSlice::Copy() const {
  return std::make_unique<TCircularSlice>(*this);
}

void TCircularSlice::Clear() {
  X = 0.0;
  Y = 0.0;
  Radius = 0.0;
}

void TSliceList::Add(const TSlice& Slice) { slices_.push_back(Slice.Copy()); }

const TSlice& TSliceList::GetSlice(int I) const {
  Assert(I >= 1 && I <= Count());
  return *slices_[static_cast<std::size_t>(I - 1)];
}

double NearestHit(const TSliceList& Slices, double X0, double Y0, double Angle) {
  const double sinAngle = std::sin(Angle);
  const double cosAngle = std::cos(Angle);
  double nearest = NoHitDistance;
  for (int s = 1; s <= Slices.Count(); ++s) {
    const auto* slice = dynamic_cast<const TPolygonalSlice*>(&Slices.GetSlice(s));
    if (slice == nullptr) continue;
    const TMatrix& segments = slice->Segments;
    for (int i = 1; i <= segments.Rows(); ++i) {
      const double x1 = segments.Elements(i, 1);
      const double y1 = segments.Elements(i, 2);
      const double x2 = segments.Elements(i, 3);
      const double y2 = segments.Elements(i, 4);
      const TSegmentSight sight =
          SegmentSight(std::atan2(y1 - Y0, x1 - X0), std::atan2(y2 - Y0, x2 - X0));
      if (!Sees(sight, Angle)) continue;
      const double fx = x2 - x1;
      const double fy = y2 - y1;
      nearest = std::min(nearest, DistanceAlongRay(OffsetCross(X0, Y0, x1, y1, fx, fy), fx, fy,
                                                   sinAngle, cosAngle));
    }
  }
  return nearest;
}

bool SegmentTouchesCircle(double X1, double Y1, double X2, double Y2, double CX, double CY,
                          double R) {
  const double toFirst = std::sqrt((X1 - CX) * (X1 - CX) + (Y1 - CY) * (Y1 - CY));
  const double toSecond = std::sqrt((X2 - CX) * (X2 - CX) + (Y2 - CY) * (Y2 - CY));
  if (std::min(toFirst, toSecond) <= R) return true;

  const double f = X2 - X1;
  const double g = Y2 - Y1;
  const double a = f * f + g * g;
  // A segment of zero length can only touch through its end points.
  if (a == 0) return false;
  const double b = 2 * (f * (X1 - CX) + g * (Y1 - CY));
  const double c = CX * CX + CY * CY + X1 * X1 + Y1 * Y1 - 2 * (X1 * CX + Y1 * CY) - R * R;
  if (b * b - 4 * a * c < 0) return false;
  const double t = (f * (CX - X1) + g * (CY - Y1)) / a;
  return 0 <= t && t <= 1;
}

}  // namespace vantu
