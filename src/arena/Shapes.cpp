#include "arena/Shapes.h"

#include <cmath>

#include "foundations/Assertion.h"

namespace vantu {

namespace {

constexpr double inPlaneTolerance = 1e-10;

}  // namespace

TRectangularShape::TRectangularShape() : points_{TVector(3), TVector(3), TVector(3), TVector(3)} {
  ShapeType = 1;
}

void TRectangularShape::AddPoint(double X, double Y, double Z) {
  ++NumberOfPoints;
  if (NumberOfPoints > 4) return;
  TVector& corner = points_[static_cast<std::size_t>(NumberOfPoints - 1)];
  corner.Elements(1) = X;
  corner.Elements(2) = Y;
  corner.Elements(3) = Z;
}

const TVector& TRectangularShape::GetPoint(int I) const {
  Assert(I >= 1 && I <= 4);
  return points_[static_cast<std::size_t>(I - 1)];
}

TPolygonalSlice TRectangularShape::CutAtHeight(double H) const {
  TPolygonalSlice slice;
  bool above = false;
  bool below = false;
  for (const TVector& corner : points_) {
    above = above || corner.Elements(3) > H;
    below = below || corner.Elements(3) < H;
  }
  if (above && below) {
    // Vertical faces have corners 1 and 2 on their bottom edge: that edge is the footprint.
    slice.AddSegment(points_[0].Elements(1), points_[0].Elements(2), points_[1].Elements(1),
                     points_[1].Elements(2));
    return slice;
  }
  for (std::size_t first = 0; first < 4; ++first) {
    const TVector& from = points_[first];
    const TVector& to = points_[(first + 1) % 4];
    if (std::fabs(from.Elements(3) - H) < inPlaneTolerance &&
        std::fabs(to.Elements(3) - H) < inPlaneTolerance) {
      slice.AddSegment(from.Elements(1), from.Elements(2), to.Elements(1), to.Elements(2));
    }
  }
  return slice;
}

std::unique_ptr<TShape> TRectangularShape::Copy() const {
  return std::make_unique<TRectangularShape>(*this);
}

void TRectangularShape::Assign(const TShape& Source) {
  const auto* face = dynamic_cast<const TRectangularShape*>(&Source);
  Assert(face != nullptr);
  ShapeType = face->ShapeType;
  NumberOfPoints = face->NumberOfPoints;
  for (std::size_t i = 0; i < points_.size(); ++i) points_[i].CopyFrom(face->points_[i]);
}

TCylindricalShape::TCylindricalShape() : Position(3) { ShapeType = 2; }

std::unique_ptr<TShape> TCylindricalShape::Copy() const {
  return std::make_unique<TCylindricalShape>(*this);
}

void TCylindricalShape::Assign(const TShape& Source) {
  const auto* cylinder = dynamic_cast<const TCylindricalShape*>(&Source);
  Assert(cylinder != nullptr);
  ShapeType = cylinder->ShapeType;
  Height = cylinder->Height;
  Radius = cylinder->Radius;
  Position.CopyFrom(cylinder->Position);
}

void TShapeList::Add(std::unique_ptr<TShape> Shape) { shapes_.push_back(std::move(Shape)); }

const TShape& TShapeList::GetShape(int I) const {
  Assert(I >= 1 && I <= Count());
  return *shapes_[static_cast<std::size_t>(I - 1)];
}

TShape& TShapeList::GetShape(int I) {
  Assert(I >= 1 && I <= Count());
  return *shapes_[static_cast<std::size_t>(I - 1)];
}

}  // namespace vantu
