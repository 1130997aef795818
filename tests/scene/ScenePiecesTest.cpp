/*
 * Checks the small parts a scene is put together from: the change from world to scene axes and
 * degrees, rectangles given by centre, facing and size, texture repeat counts, and colours and
 * materials. The vector helpers let the rectangle test judge corners by edge length, right angles
 * and winding instead of by listed coordinates. The tests share no state.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "foundations/Geometry.h"
#include "scene/SceneCoordinates.h"
#include "scene/SceneMaterial.h"
#include "scene/ScenePieces.h"

namespace vantu {
namespace {

TPoint3D minus(const TPoint3D& a, const TPoint3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

// Right-handed, so x cross y gives z; the rectangle test relies on this to tell the winding of the
// corners.
TPoint3D cross(const TPoint3D& a, const TPoint3D& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double dot(const TPoint3D& a, const TPoint3D& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

double length(const TPoint3D& a) { return std::sqrt(dot(a, a)); }

TEST(SceneCoordinatesTest, WorldZIsSceneUpAndWorldYIsSceneMinusZ) {
  const TPoint3D scene = ToScenePoint(TPoint3D{1.0, 2.0, 3.0});
  // Coordinates are only swapped or negated, so they can be compared exactly.
  EXPECT_EQ(scene.X, 1.0);
  EXPECT_EQ(scene.Y, 3.0);
  EXPECT_EQ(scene.Z, -2.0);
  EXPECT_DOUBLE_EQ(ToSceneDegrees(HalfPi), 90.0);
  EXPECT_DOUBLE_EQ(ToSceneDegrees(-Pi), -180.0);

  const TPoint3D extent = SceneExtent(Box({}, {1.0, 2.0, 3.0}, {}));
  EXPECT_EQ(extent.X, 1.0);
  EXPECT_EQ(extent.Y, 3.0);  // the box's height stands along the scene's up axis
  // An extent is a size, so world y moves to scene z without the change of sign that a point gets.
  EXPECT_EQ(extent.Z, 2.0);
}

// Every rectangle's corners span its width and height around its centre, turn
// counter-clockwise seen from the side it faces, and an upright one keeps its texture upright.
TEST(ScenePiecesTest, RectangleCornersFaceTheirWay) {
  struct TCase {
    TFacing Facing;
    TAxis WidthAxis;
  };
  const TCase cases[] = {{fcPlusX, axY}, {fcMinusX, axY}, {fcPlusY, axX}, {fcMinusY, axX},
                         {fcUp, axX},    {fcUp, axY},     {fcDown, axX}};
  const TPoint3D centre{1.0, -2.0, 0.5};
  for (const TCase& c : cases) {
    // Puts facing and width axis into one number, so that a failure shows which case it belongs
    // to.
    SCOPED_TRACE(static_cast<int>(c.Facing) * 10 + static_cast<int>(c.WidthAxis));
    const bool upright = c.Facing != fcUp && c.Facing != fcDown;
    // An upright rectangle is not told its width axis; it has to follow from the facing, which the
    // next check confirms.
    const TScenePiece piece = upright ? SideRectangle(centre, c.Facing, 3.0, 2.0, {})
                                      : FlatRectangle(centre, c.Facing, c.WidthAxis, 3.0, 2.0, {});
    EXPECT_EQ(piece.WidthAxis, c.WidthAxis);
    const std::array<TPoint3D, 4> k = RectangleCorners(piece);
    const TPoint3D across = minus(k[1], k[0]);
    const TPoint3D along = minus(k[2], k[1]);
    EXPECT_DOUBLE_EQ(length(across), 3.0);
    EXPECT_DOUBLE_EQ(length(along), 2.0);
    // With a length of 3 and this component also 3, the edge has no part along another axis. The
    // sign depends on the facing, hence the absolute value.
    EXPECT_DOUBLE_EQ(std::fabs(c.WidthAxis == axX ? across.X : across.Y), 3.0);
    EXPECT_DOUBLE_EQ(dot(across, along), 0.0);
    const TPoint3D normal = FacingNormal(c.Facing);
    // The cross product of perpendicular edges 3 and 2 has length 6. Counter-clockwise corners
    // make it point along the normal; clockwise ones would give -6.
    EXPECT_DOUBLE_EQ(dot(cross(across, along), normal), 6.0);
    EXPECT_DOUBLE_EQ(dot(minus(k[3], k[0]), along), 4.0);  // a closed rectangle
    // The midpoint of two opposite corners is the centre.
    EXPECT_DOUBLE_EQ((k[0].X + k[2].X) / 2.0, centre.X);
    EXPECT_DOUBLE_EQ((k[0].Y + k[2].Y) / 2.0, centre.Y);
    EXPECT_DOUBLE_EQ((k[0].Z + k[2].Z) / 2.0, centre.Z);
    if (upright) {
      // A positive value means the corners go upwards from k[1] to k[2].
      EXPECT_DOUBLE_EQ(along.Z, 2.0);
    }
  }
}

TEST(SceneMaterialTest, RepeatsRoundHalvesToEvenOrTruncate) {
  struct TCase {
    double Repeats, Rounded, Truncated;
  };
  const TCase cases[] = {{2.5, 2, 2},    {3.5, 4, 3},    {0.5, 0, 0},    {2.7, 3, 2},
                         {2.4999, 2, 2}, {-2.5, -2, -2}, {-2.7, -3, -2}, {6.0, 6, 6}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Repeats);
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
    // and 4.
    EXPECT_EQ(RoundTiles(c.Repeats), c.Rounded);
    EXPECT_EQ(TruncTiles(c.Repeats), c.Truncated);
  }
  // A zero tile size gives infinite repeats, never an integer overflow.
  EXPECT_TRUE(std::isinf(RoundTiles(std::numeric_limits<double>::infinity())));
  // NaN never compares equal, even to itself, so it needs isnan.
  EXPECT_TRUE(std::isnan(TruncTiles(std::numeric_limits<double>::quiet_NaN())));
}

TEST(SceneMaterialTest, ColoursFromArenaValues) {
  TIntegerVector rgb(3);
  rgb.Elements(1) = 255;
  rgb.Elements(2) = 0;
  rgb.Elements(3) = 51;
  const TSceneColor color = ColorFrom255(rgb);
  EXPECT_EQ(color.Red, 1.0);
  EXPECT_EQ(color.Green, 0.0);
  // 51 / 255 rounds to the same double as 0.2, so an exact comparison holds.
  EXPECT_EQ(color.Blue, 0.2);
  EXPECT_EQ(color.Alpha, 1.0);

  // Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB order.
  const TSceneColor fog = ColorFromColorRef(0x00FFFF00);  // blue and green
  EXPECT_EQ(fog.Red, 0.0);
  EXPECT_EQ(fog.Green, 1.0);
  EXPECT_EQ(fog.Blue, 1.0);

  const TSceneMaterial textured = TextureOrColor("a.png", 3.0, 4.0, rgb);
  EXPECT_EQ(textured.Texture, "a.png");
  EXPECT_EQ(textured.XTiles, 3.0);
  EXPECT_EQ(textured.Color.Red, 1.0);  // the fallback when the image cannot be loaded
  EXPECT_FALSE(TextureOrColor("", 3.0, 4.0, rgb).HasTexture());
}

}  // namespace
}  // namespace vantu
