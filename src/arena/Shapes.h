#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/Slices.h"
#include "foundations/Matrices.h"

namespace vantu {

// A solid part of an arena object or of the robot body.
class TShape {
public:
  virtual ~TShape() = default;

  // 0 for the base, 1 for a rectangular face, 2 for an upright cylinder.
  std::uint8_t ShapeType = 0;

  virtual std::unique_ptr<TShape> Copy() const = 0;
  // Copies the content of a shape of the same class; another class is a programming error.
  virtual void Assign(const TShape& Source) = 0;

protected:
  TShape() = default;
  TShape(const TShape&) = default;
  TShape& operator=(const TShape&) = default;
};

// A planar face given by four corners in world coordinates. Vertical faces are built with
// corners 1 and 2 on their bottom edge, so that edges run 1-2, 2-3, 3-4, 4-1.
class TRectangularShape : public TShape {
public:
  TRectangularShape();

  // Corners added so far; a fifth and later corner is counted but not stored.
  std::int32_t NumberOfPoints = 0;

  void AddPoint(double X, double Y, double Z);
  // Corner I, 1 to 4; another index throws EAssertionFailed.
  const TVector& GetPoint(int I) const;

  // The segments this face leaves in the horizontal plane at height H.
  TPolygonalSlice CutAtHeight(double H) const;

  std::unique_ptr<TShape> Copy() const override;
  void Assign(const TShape& Source) override;

private:
  std::array<TVector, 4> points_;
};

// An upright cylinder standing on its base point; the robot body's collision shape.
class TCylindricalShape : public TShape {
public:
  TCylindricalShape();

  double Height = 0.0;
  double Radius = 0.0;
  TVector Position;  // centre of the base circle; only x and y take part in collisions

  std::unique_ptr<TShape> Copy() const override;
  void Assign(const TShape& Source) override;
};

// An owning list of shapes, 1-based, in insertion order.
class TShapeList {
public:
  void Add(std::unique_ptr<TShape> Shape);
  int Count() const { return static_cast<int>(shapes_.size()); }
  // I from 1 to Count(); another index throws EAssertionFailed.
  const TShape& GetShape(int I) const;
  TShape& GetShape(int I);
  void Clear() { shapes_.clear(); }

private:
  std::vector<std::unique_ptr<TShape>> shapes_;
};

}  // namespace vantu
