#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "arena/Shapes.h"
#include "foundations/Assertion.h"

namespace vantu {
namespace {

using TSegment = std::array<double, 4>;

std::vector<TSegment> segmentsOf(const TPolygonalSlice& slice) {
  std::vector<TSegment> segments;
  for (int i = 1; i <= slice.NumberOfSegments(); ++i) {
    segments.push_back(
        {slice.Segment(i, 1), slice.Segment(i, 2), slice.Segment(i, 3), slice.Segment(i, 4)});
  }
  return segments;
}

TRectangularShape face(std::initializer_list<std::array<double, 3>> corners) {
  TRectangularShape shape;
  for (const auto& [x, y, z] : corners) shape.AddPoint(x, y, z);
  return shape;
}

// A wall face from (0, 0) to (1, 0), z from 0 to 2, bottom edge first.
const TRectangularShape wallFace = face({{0, 0, 0}, {1, 0, 0}, {1, 0, 2}, {0, 0, 2}});
// A horizontal face at z = 0.5.
const TRectangularShape floorFace = face({{0, 0, 0.5}, {2, 0, 0.5}, {2, 1, 0.5}, {0, 1, 0.5}});
// A face leaning through the plane z = 1 whose first two corners are not its bottom edge: the
// straddling cut still takes corners 1 and 2.
const TRectangularShape leaningFace = face({{0, 0, 2}, {1, 0, 0}, {1, 1, 0}, {0, 1, 2}});

struct TCutCase {
  const char* name;
  const TRectangularShape* shape;
  double height;
  std::vector<TSegment> expected;
};

TEST(RectangularShapeTest, CutAtHeight) {
  const TCutCase cases[] = {
      {"straddling wall", &wallFace, 1.0, {{0, 0, 1, 0}}},
      {"bottom edge in the plane", &wallFace, 0.0, {{0, 0, 1, 0}}},
      {"bottom edge within tolerance", &wallFace, 5e-11, {{0, 0, 1, 0}}},
      {"top edge in the plane, from corner 3 to 4", &wallFace, 2.0, {{1, 0, 0, 0}}},
      {"entirely below", &wallFace, 3.0, {}},
      {"entirely above", &wallFace, -0.5, {}},
      {"horizontal face inside the tolerance",
       &floorFace,
       0.5 + 1e-11,
       {{0, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 0, 1}, {0, 1, 0, 0}}},
      {"horizontal face beyond the tolerance", &floorFace, 0.5 + 1e-9, {}},
      {"leaning face uses corners 1 and 2", &leaningFace, 1.0, {{0, 0, 1, 0}}},
      {"touching at a corner edge only", &leaningFace, 2.0, {{0, 1, 0, 0}}},
  };
  for (const TCutCase& c : cases) {
    EXPECT_EQ(segmentsOf(c.shape->CutAtHeight(c.height)), c.expected) << c.name;
  }
}

TEST(RectangularShapeTest, FifthCornerIsCountedButNotStored) {
  const TRectangularShape shape =
      face({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}});
  EXPECT_EQ(shape.NumberOfPoints, 5);
  EXPECT_EQ(shape.GetPoint(1).Elements(1), 1);
  EXPECT_EQ(shape.GetPoint(4).Elements(3), 12);
}

TEST(RectangularShapeTest, CornerIndexOutsideOneToFourIsAnAssertionFailure) {
  const TRectangularShape shape;
  for (int index : {0, 5, -1}) {
    EXPECT_THROW(
        {
          try {
            shape.GetPoint(index);
          } catch (const EAssertionFailed& failure) {
            EXPECT_THAT(failure.what(), ::testing::MatchesRegex(
                                           "Assertion failure: .*\\(arena/Shapes\\.cpp:[0-9]+\\)"));
            throw;
          }
        },
        EAssertionFailed);
  }
  EXPECT_EQ(shape.GetPoint(2).Length(), 3);
}

TEST(ShapeTest, CopyAndAssignKeepTheClassAndContent) {
  TCylindricalShape cylinder;
  cylinder.Height = 0.3;
  cylinder.Radius = 0.2;
  cylinder.Position.Elements(2) = 4;
  TCylindricalShape target;
  const TVector* ownPosition = &target.Position;
  target.Assign(cylinder);
  EXPECT_EQ(target.Radius, 0.2);
  EXPECT_EQ(target.Position.Elements(2), 4);
  EXPECT_EQ(&target.Position, ownPosition);

  const auto copy = wallFace.Copy();
  ASSERT_EQ(copy->ShapeType, 1);
  EXPECT_EQ(segmentsOf(static_cast<const TRectangularShape&>(*copy).CutAtHeight(1.0)),
            (std::vector<TSegment>{{0, 0, 1, 0}}));
  EXPECT_EQ(cylinder.Copy()->ShapeType, 2);

  TRectangularShape rectangle;
  EXPECT_THROW(rectangle.Assign(cylinder), EAssertionFailed);
}

TEST(ShapeListTest, KeepsInsertionOrderAndChecksIndices) {
  TShapeList list;
  list.Add(std::make_unique<TCylindricalShape>());
  list.Add(std::make_unique<TRectangularShape>());
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetShape(1).ShapeType, 2);
  EXPECT_EQ(list.GetShape(2).ShapeType, 1);
  EXPECT_THROW(list.GetShape(3), EAssertionFailed);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace vantu
