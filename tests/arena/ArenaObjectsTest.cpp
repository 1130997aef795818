#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arena/ArenaObjects.h"
#include "foundations/Geometry.h"

namespace vantu {
namespace {

using TPoint = std::array<double, 3>;
using TCorners = std::array<TPoint, 4>;

TCorners cornersOf(const TArenaObject& object, int face) {
  const auto& shape = dynamic_cast<const TRectangularShape&>(object.Shapes.GetShape(face));
  TCorners corners{};
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 3; ++j) corners[i - 1][j - 1] = shape.GetPoint(i).Elements(j);
  }
  return corners;
}

std::vector<std::string> written(const TArenaObject& object) {
  std::vector<std::string> lines;
  object.WriteToStrings(lines);
  return lines;
}

TEST(ArenaObjectTest, DefaultWallHasTheBaseDefaultsAndNoFacesYet) {
  TWall wall;
  EXPECT_EQ(wall.Length, 1.0);
  EXPECT_EQ(wall.Thickness, 0.2);
  EXPECT_EQ(wall.Height, 2.5);
  EXPECT_EQ(wall.Mass, -1.0);
  EXPECT_EQ(wall.Angle, 0.0);
  EXPECT_EQ(wall.Position.Length(), 3);
  EXPECT_EQ(wall.RGBColor.Count(), 3);
  EXPECT_EQ(wall.RGBColor.Elements(3), 0);
  EXPECT_TRUE(wall.Visible);
  EXPECT_EQ(wall.Shapes.Count(), 0);
}

TEST(ArenaObjectTest, WritesTheDefaultWallBlock) {
  TWall wall;
  wall.Name = "Wall1";
  const std::vector<std::string> expected = {
      "object Wall1: TWall",
      "  Position = 0.000 0.000 0.000",
      "  Velocity = 0.000 0.000 0.000",
      "  Angle = 0.000",
      "  Height = 2.500",
      "  Mass = -1.000",
      "  RGBColor = 0 0 0",
      "#  Texture = ",
      "  Length = 1.000",
      "  Thickness = 0.200",
      "  Transparent = False",
      "  HasWallPaperFront = False",
      "#  WallPaperFront = ",
      "  HasWallPaperBack = False",
      "#  WallPaperBack = ",
      "  TextureTileLength = 1.000",
      "  TextureTileHeight = 1.000",
      "end",
  };
  EXPECT_EQ(written(wall), expected);
}

// The lines between the common ones and "end", for an object with its type's defaults.
TEST(ArenaObjectTest, WritesTheDefaultsOfEveryType) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"TFloor",
       {"  Length = 1.000", "  Width = 1.000", "  TileLength = 1.000", "  TileWidth = 1.000"}},
      {"TSlab",
       {"  Length = 1.000", "  Width = 1.000",
        "#  TopTexture = ", "#  BottomTexture = ", "#  PosXTexture = ", "#  NegXTexture = ",
        "#  PosYTexture = ", "#  NegYTexture = ", "  TileLength = 1.000", "  TileWidth = 1.000"}},
      {"TCornerWall",
       {"  LengthPart1 = 2.000", "  LengthPart2 = 1.000", "  Thickness = 0.200",
        "  Transparent = False", "  HasWallPaperFront = False",
        "#  WallPaperFront = ", "  HasWallPaperBack = False",
        "#  WallPaperBack = ", "  TextureTileLength = 1.000", "  TextureTileHeight = 1.000"}},
      {"TTeeWall",
       {"  LengthPart1 = 2.000", "  LengthPart2 = 1.500", "  LengthPart3 = 1.000",
        "  Thickness = 0.200", "  Transparent = False", "  HasWallPaperRoom1 = False",
        "#  WallPaperRoom1 = ", "  HasWallPaperRoom2 = False",
        "#  WallPaperRoom2 = ", "  HasWallPaperRoom3 = False",
        "#  WallPaperRoom3 = ", "  TextureTileLength = 1.000", "  TextureTileHeight = 1.000"}},
      {"TDoorWay",
       {"  Width = 0.900", "  Thickness = 0.100", "  OpeningHeight = 2.120",
        "  OuterEdgeWidth = 0.050", "  OuterEdgeThickness = 0.010", "  HasWallPaperFront = False",
        "#  WallPaperFront = ", "  HasWallPaperBack = False",
        "#  WallPaperBack = ", "  TextureTileLength = 1.000", "  TextureTileHeight = 1.000",
        "  HasDoor = True", "  DoorThickness = 0.050"}},
      {"TBookShelf",
       {"  Width = 1.200", "  Depth = 0.300", "  NumberOfShelves = 5", "  HasSurfaces = True",
        "  BarThickness = 0.000", "  HasBottomVerticalPlate = True",
        "  BottomVerticalPlateIndentation = 0.050", "  BottomVerticalPlateHeight = 0.080",
        "  MaterialThickness = 0.020"}},
      {"TGridShelf",
       {"  Length = 2.000", "  Depth = 0.400", "  MaterialThickness = 0.030",
        "  ShelfThickness = 0.015", "  NumberOfHorizontalCells = 5",
        "  NumberOfVerticalCells = 4"}},
      {"TIRBeacon",
       {"  BeaconID = 0", "  Range = 10.000", "  MaximumSignal = 1023.000",
        "  MinimumSignal = 0.000"}},
  };
  for (const auto& [type, ownLines] : cases) {
    const std::vector<std::string> lines = written(*CreateArenaObject(type));
    ASSERT_GE(lines.size(), 9u) << type;
    EXPECT_EQ(lines.front(), std::string("object : ") + type);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.end() - 1), ownLines) << type;
    EXPECT_EQ(lines.back(), "end");
  }
}

TEST(ArenaObjectTest, WritesValuesAsTheyAreWithoutRangeChecks) {
  TGridShelf grid;
  grid.NumberOfVerticalCells = -3;
  grid.Position.Elements(1) = -0.0004;
  grid.RGBColor.Elements(2) = 300;
  const std::vector<std::string> lines = written(grid);
  EXPECT_EQ(lines[1], "  Position = -0.000 0.000 0.000");
  EXPECT_EQ(lines[6], "  RGBColor = 0 300 0");
  EXPECT_EQ(lines[13], "  NumberOfVerticalCells = -3");
}

TEST(ArenaObjectTest, MissingFileNamesAreWrittenCommentedOut) {
  TWall wall;
  wall.WallPaperFront = "no/such/wallpaper.bmp";
  EXPECT_EQ(written(wall)[12], "#  WallPaperFront = no/such/wallpaper.bmp");
  EXPECT_EQ(FormatFileNameLine("", "TopTexture"), "#  TopTexture = ");
}

TEST(ArenaObjectTest, CreatesExactlyTheNineTypesByName) {
  for (const char* name : {"TFloor", "TWall", "TSlab", "TCornerWall", "TTeeWall", "TDoorWay",
                           "TBookShelf", "TGridShelf", "TIRBeacon"}) {
    const auto object = CreateArenaObject(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_STREQ(object->TypeName(), name);
  }
  for (const char* name : {"TAmbience", "twall", "", "TArenaObject"}) {
    EXPECT_EQ(CreateArenaObject(name), nullptr) << name;
  }
}

// Every object below stands at (1, 2, 0.5) turned by 90 degrees, so a corner (x, y, z) of its
// own frame lies at (1 - y, 2 + x, 0.5 + z).
struct TFaceCase {
  const char* type;
  int faceCount;
  int face;
  TCorners expected;
};

TEST(ArenaObjectFacesTest, DefaultObjectsAtATurnedPosition) {
  const TFaceCase cases[] = {
      {"TFloor", 0, 0, {}},
      {"TIRBeacon", 0, 0, {}},
      {"TWall", 6, 1, {{{0.9, 3, 0.5}, {0.9, 2, 0.5}, {0.9, 2, 3}, {0.9, 3, 3}}}},
      {"TSlab", 6, 5, {{{1.5, 2, 3}, {1.5, 3, 3}, {0.5, 3, 3}, {0.5, 2, 3}}}},
      {"TCornerWall",
       10,
       3,
       {{{-0.1, 2.1, 0.5}, {-0.1, 1.9, 0.5}, {-0.1, 1.9, 3}, {-0.1, 2.1, 3}}}},
      {"TCornerWall", 10, 8, {{{1.1, 1.9, 3}, {1.1, 4.1, 3}, {0.9, 4.1, 3}, {0.9, 1.9, 3}}}},
      {"TTeeWall", 12, 4, {{{-0.1, 1.9, 0.5}, {2.6, 1.9, 0.5}, {2.6, 1.9, 3}, {-0.1, 1.9, 3}}}},
      {"TTeeWall", 12, 12, {{{2.6, 2.1, 3}, {-0.1, 2.1, 3}, {-0.1, 1.9, 3}, {2.6, 1.9, 3}}}},
      {"TDoorWay",
       26,
       18,
       {{{1.06, 2.05, 2.57}, {0.94, 2.05, 2.57}, {0.94, 2.85, 2.57}, {1.06, 2.85, 2.57}}}},
      {"TDoorWay",
       26,
       21,
       {{{0.975, 2.85, 0.5}, {0.975, 2.05, 0.5}, {0.975, 2.05, 2.57}, {0.975, 2.85, 2.57}}}},
      {"TBookShelf", 6, 5, {{{0.7, 1.4, 3}, {1, 1.4, 3}, {1, 2.6, 3}, {0.7, 2.6, 3}}}},
      {"TGridShelf", 6, 1, {{{0.6, 3, 0.5}, {0.6, 1, 0.5}, {0.6, 1, 3}, {0.6, 3, 3}}}},
  };
  for (const TFaceCase& c : cases) {
    const auto object = CreateArenaObject(c.type);
    object->Position.Elements(1) = 1;
    object->Position.Elements(2) = 2;
    object->Position.Elements(3) = 0.5;
    object->Angle = 90;
    object->GenerateShapes();
    ASSERT_EQ(object->Shapes.Count(), c.faceCount) << c.type;
    if (c.faceCount == 0) continue;
    const TCorners corners = cornersOf(*object, c.face);
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(corners[i][j], c.expected[i][j], 1e-12)
            << c.type << " face " << c.face << " corner " << i + 1;
      }
    }
  }
}

// The cut relies on this: a vertical face has corners 1 and 2 on its bottom edge and corners 3
// and 4 straight above corners 2 and 1.
TEST(ArenaObjectFacesTest, VerticalFacesStartWithTheirBottomEdge) {
  for (const char* type :
       {"TWall", "TSlab", "TCornerWall", "TTeeWall", "TDoorWay", "TBookShelf", "TGridShelf"}) {
    const auto object = CreateArenaObject(type);
    object->Angle = 33;
    object->GenerateShapes();
    for (int face = 1; face <= object->Shapes.Count(); ++face) {
      const TCorners k = cornersOf(*object, face);
      const bool horizontal = k[0][2] == k[1][2] && k[1][2] == k[2][2] && k[2][2] == k[3][2];
      if (horizontal) continue;
      const std::string where = std::string(type) + " face " + std::to_string(face);
      EXPECT_EQ(k[0][2], k[1][2]) << where;
      EXPECT_EQ(k[2][2], k[3][2]) << where;
      EXPECT_LT(k[0][2], k[2][2]) << where;
      EXPECT_EQ(k[2][0], k[1][0]) << where;
      EXPECT_EQ(k[2][1], k[1][1]) << where;
      EXPECT_EQ(k[3][0], k[0][0]) << where;
      EXPECT_EQ(k[3][1], k[0][1]) << where;
    }
  }
}

TEST(ArenaObjectFacesTest, FacesFollowTheMembersOnlyWhenRebuilt) {
  TWall wall;
  wall.Position.Elements(1) = 1;
  wall.Position.Elements(2) = 2;
  wall.Angle = 90;
  wall.Length = 3;
  wall.GenerateShapes();
  // The long sides at x = 0.9 and x = 1.1, from y = 2 to y = 5.
  const TCorners front = cornersOf(wall, 1);
  const TCorners back = cornersOf(wall, 3);
  EXPECT_NEAR(front[0][0], 0.9, 1e-12);
  EXPECT_NEAR(front[0][1], 5, 1e-12);
  EXPECT_NEAR(front[1][1], 2, 1e-12);
  EXPECT_NEAR(back[0][0], 1.1, 1e-12);

  wall.Length = 10;
  EXPECT_NEAR(cornersOf(wall, 1)[0][1], 5, 1e-12);
  wall.GenerateShapes();
  EXPECT_EQ(wall.Shapes.Count(), 6);
  EXPECT_NEAR(cornersOf(wall, 1)[0][1], 12, 1e-12);
}

TEST(ArenaObjectFacesTest, DoorClosesTheOpeningOfADoorWay) {
  TDoorWay door;
  door.Position.Elements(2) = 1;  // the door plane at y = 1, the opening from x = 0.05 to 0.85
  for (bool hasDoor : {true, false}) {
    door.HasDoor = hasDoor;
    door.GenerateShapes();
    TSliceList slices;
    for (int face = 1; face <= door.Shapes.Count(); ++face) {
      const auto& shape = dynamic_cast<const TRectangularShape&>(door.Shapes.GetShape(face));
      const TPolygonalSlice cut = shape.CutAtHeight(1.0);
      if (cut.NumberOfSegments() > 0) slices.Add(cut);
    }
    const double throughOpening = NearestHit(slices, 0.45, 0, HalfPi);
    if (hasDoor) {
      EXPECT_NEAR(throughOpening, 1 - 0.025, 1e-12);
    } else {
      EXPECT_EQ(throughOpening, NoHitDistance);
      EXPECT_NEAR(NearestHit(slices, 0.02, 0, HalfPi), 1 - 0.06, 1e-12);
    }
  }
}

}  // namespace
}  // namespace vantu
