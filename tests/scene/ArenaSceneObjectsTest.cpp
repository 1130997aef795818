#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "scene/ArenaSceneObjects.h"
#include "scene/SceneError.h"
#include "scene/ShelfLooks.h"

namespace vantu {
namespace {

constexpr double Tolerance = 1e-12;

void expectPoint(const TPoint3D& actual, const TPoint3D& expected) {
  EXPECT_NEAR(actual.X, expected.X, Tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, Tolerance);
  EXPECT_NEAR(actual.Z, expected.Z, Tolerance);
}

void expectRectangle(const TScenePiece& piece, TFacing facing, double width, double height,
                     const TPoint3D& centre) {
  ASSERT_EQ(piece.Kind, pkRectangle);
  EXPECT_EQ(piece.Facing, facing);
  EXPECT_NEAR(piece.Width, width, Tolerance);
  EXPECT_NEAR(piece.Height, height, Tolerance);
  expectPoint(piece.Centre, centre);
}

void expectBox(const TScenePiece& piece, const TPoint3D& extent, const TPoint3D& centre) {
  ASSERT_EQ(piece.Kind, pkBox);
  expectPoint(piece.Extent, extent);
  expectPoint(piece.Centre, centre);
}

TEST(WallLookTest, FiveRectanglesAndNothingBelow) {
  TWall wall;
  wall.Length = 3.0;
  wall.Thickness = 0.2;
  wall.Height = 2.5;
  const TArenaSceneObject look = BuildArenaSceneObject(wall);
  ASSERT_EQ(look.Pieces.size(), 5u);
  expectRectangle(look.Pieces[0], fcMinusY, 3.0, 2.5, {1.5, -0.1, 1.25});
  expectRectangle(look.Pieces[1], fcPlusY, 3.0, 2.5, {1.5, 0.1, 1.25});
  expectRectangle(look.Pieces[2], fcMinusX, 0.2, 2.5, {0.0, 0.0, 1.25});
  expectRectangle(look.Pieces[3], fcPlusX, 0.2, 2.5, {3.0, 0.0, 1.25});
  expectRectangle(look.Pieces[4], fcUp, 3.0, 0.2, {1.5, 0.0, 2.5});
  for (const TScenePiece& piece : look.Pieces) EXPECT_NE(piece.Facing, fcDown);
}

TEST(WallLookTest, GroupCarriesNameWorldPositionAndAngle) {
  TWall wall;
  wall.Name = "North";
  wall.Position.Elements(1) = 1.0;
  wall.Position.Elements(2) = 2.0;
  wall.Position.Elements(3) = 0.5;
  wall.Angle = 45.0;
  wall.Visible = false;
  const TArenaSceneObject look = BuildArenaSceneObject(wall);
  EXPECT_EQ(look.Name, "North");
  EXPECT_TRUE(look.IsGroup);
  expectPoint(look.ScenePosition(), {1.0, 0.5, -2.0});
  EXPECT_EQ(look.TurnAngle, 45.0);
  EXPECT_FALSE(look.Visible);
}

// Large sides follow Transparent and their own wallpaper flag; ends and top stay coloured
// and opaque whatever the flags.
TEST(WallLookTest, SeeThroughAndWallPaperPerSide) {
  struct TCase {
    bool Transparent;
    bool HasFront;
    bool HasBack;
  };
  const TCase cases[] = {{true, true, false}, {false, false, true}, {true, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Transparent) + std::to_string(c.HasFront) +
                 std::to_string(c.HasBack));
    TWall wall;
    wall.RGBColor.Elements(1) = 255;
    wall.Transparent = c.Transparent;
    wall.HasWallPaperFront = c.HasFront;
    wall.WallPaperFront = "front.png";
    wall.HasWallPaperBack = c.HasBack;
    wall.WallPaperBack = "back.png";
    const TArenaSceneObject look = BuildArenaSceneObject(wall);
    const TSceneMaterial& back = look.Pieces[0].Material;
    const TSceneMaterial& front = look.Pieces[1].Material;
    EXPECT_EQ(back.Texture, c.HasBack ? "back.png" : "");
    EXPECT_EQ(front.Texture, c.HasFront ? "front.png" : "");
    EXPECT_EQ(back.SeeThrough, c.Transparent);
    EXPECT_EQ(front.SeeThrough, c.Transparent);
    for (std::size_t i = 2; i < look.Pieces.size(); ++i) {
      EXPECT_FALSE(look.Pieces[i].Material.HasTexture());
      EXPECT_FALSE(look.Pieces[i].Material.SeeThrough);
      EXPECT_EQ(look.Pieces[i].Material.Color.Red, 1.0);
    }
  }
}

// A wallpaper flag with no file name (a missing file written back commented out) leaves the
// colour.
TEST(WallLookTest, WallPaperFlagWithoutNameKeepsTheColour) {
  TWall wall;
  wall.HasWallPaperFront = true;
  EXPECT_FALSE(BuildArenaSceneObject(wall).Pieces[1].Material.HasTexture());
}

// Walls round the wallpaper repeats to the nearest (halves to even), tee walls truncate them.
TEST(WallLookTest, WallsRoundTeeWallsTruncateTiles) {
  struct TCase {
    double Length, Height;
    double WallX, WallY, TeeX, TeeY;
  };
  const TCase cases[] = {
      {2.5, 2.5, 2, 2, 2, 2},
      {2.7, 2.7, 3, 3, 2, 2},
      {3.5, 1.5, 4, 2, 3, 1},
      {0.4, 2.0, 0, 2, 0, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Length);
    TWall wall;
    wall.Length = c.Length;
    wall.Height = c.Height;
    wall.HasWallPaperFront = true;
    wall.WallPaperFront = "paper.png";
    const TSceneMaterial wallSide = BuildArenaSceneObject(wall).Pieces[1].Material;
    EXPECT_EQ(wallSide.XTiles, c.WallX);
    EXPECT_EQ(wallSide.YTiles, c.WallY);

    TTeeWall tee;
    tee.LengthPart1 = c.Length;
    tee.Height = c.Height;
    tee.HasWallPaperRoom1 = true;
    tee.WallPaperRoom1 = "paper.png";
    const TSceneMaterial branch = BuildArenaSceneObject(tee).Pieces[0].Material;
    EXPECT_EQ(branch.Texture, "paper.png");
    EXPECT_EQ(branch.XTiles, c.TeeX);
    EXPECT_EQ(branch.YTiles, c.TeeY);
  }
}

TEST(WallLookTest, TileSizeChangesTheRepeats) {
  TWall wall;
  wall.Length = 3.0;
  wall.Height = 2.0;
  wall.TextureTileLength = 0.5;
  wall.TextureTileHeight = 4.0;
  wall.HasWallPaperBack = true;
  wall.WallPaperBack = "paper.png";
  const TSceneMaterial back = BuildArenaSceneObject(wall).Pieces[0].Material;
  EXPECT_EQ(back.XTiles, 6.0);
  EXPECT_EQ(back.YTiles, 0.0);  // Round(0.5) is 0
}

// Each side of a corner wall repeats its wallpaper by its own width; the outer sides run
// round the corner and are a thickness longer.
TEST(CornerWallLookTest, SidesCoverTheCornerWithTheirOwnRepeats) {
  TCornerWall corner;  // parts 2.0 and 1.0, thickness 0.2, height 2.5
  corner.HasWallPaperBack = true;
  corner.WallPaperBack = "out.png";
  corner.HasWallPaperFront = true;
  corner.WallPaperFront = "in.png";
  const TArenaSceneObject look = BuildArenaSceneObject(corner);
  ASSERT_EQ(look.Pieces.size(), 8u);
  expectRectangle(look.Pieces[0], fcMinusY, 2.2, 2.5, {1.0, -0.1, 1.25});
  expectRectangle(look.Pieces[1], fcMinusX, 1.2, 2.5, {-0.1, 0.5, 1.25});
  expectRectangle(look.Pieces[2], fcPlusY, 2.0, 2.5, {1.1, 0.1, 1.25});
  expectRectangle(look.Pieces[3], fcPlusX, 1.0, 2.5, {0.1, 0.6, 1.25});
  const double xTiles[] = {2, 1, 2, 1};
  const char* textures[] = {"out.png", "out.png", "in.png", "in.png"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(look.Pieces[i].Material.XTiles, xTiles[i]);
    EXPECT_EQ(look.Pieces[i].Material.Texture, textures[i]);
  }
  expectRectangle(look.Pieces[7], fcUp, 1.2, 0.2, {0.0, 0.5, 2.5});
  EXPECT_EQ(look.Pieces[7].WidthAxis, axY);
}

TEST(TeeWallLookTest, RoomsTakeTheirWallPapers) {
  TTeeWall tee;  // parts 2.0, 1.5, 1.0, thickness 0.2
  tee.HasWallPaperRoom1 = true;
  tee.WallPaperRoom1 = "r1.png";
  tee.HasWallPaperRoom2 = true;
  tee.WallPaperRoom2 = "r2.png";
  tee.HasWallPaperRoom3 = true;
  tee.WallPaperRoom3 = "r3.png";
  const TArenaSceneObject look = BuildArenaSceneObject(tee);
  ASSERT_EQ(look.Pieces.size(), 10u);
  const char* textures[] = {"r1.png", "r2.png", "r2.png", "r3.png", "r1.png"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(look.Pieces[i].Material.Texture, textures[i]);
  expectRectangle(look.Pieces[3], fcMinusX, 2.7, 2.5, {-0.1, -0.25, 1.25});
  expectRectangle(look.Pieces[2], fcPlusX, 1.5, 2.5, {0.1, -0.85, 1.25});
  for (int i = 5; i < 10; ++i) EXPECT_FALSE(look.Pieces[i].Material.HasTexture());
}

TEST(DoorWayLookTest, DefaultDoorStandsOnTheFloorAndHidesWithoutDoor) {
  for (bool hasDoor : {true, false}) {
    SCOPED_TRACE(hasDoor);
    TDoorWay door;
    door.HasDoor = hasDoor;
    door.Texture = "door.png";
    const TArenaSceneObject look = BuildArenaSceneObject(door);
    ASSERT_EQ(look.Pieces.size(), 10u);
    expectRectangle(look.Pieces[8], fcPlusY, 0.8, 2.07, {0.45, 0.025, 1.035});
    expectRectangle(look.Pieces[9], fcMinusY, 0.8, 2.07, {0.45, -0.025, 1.035});
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(look.Pieces[i].Visible);
    for (int i = 8; i < 10; ++i) {
      const TScenePiece& piece = look.Pieces[i];
      EXPECT_EQ(piece.Visible, hasDoor);
      EXPECT_EQ(piece.Material.Texture, "door.png");
      EXPECT_EQ(piece.Material.XTiles, 1.0);  // Round(0.8)
      EXPECT_EQ(piece.Material.YTiles, 2.0);  // Round(2.12): the opening, not the door
    }
  }
}

TEST(DoorWayLookTest, WallPieceAboveAndFrameAroundTheOpening) {
  TDoorWay door;  // width 0.9, thickness 0.1, opening 2.12, edge 0.05 by 0.01, height 2.5
  door.HasWallPaperFront = true;
  door.WallPaperFront = "above.png";
  const TArenaSceneObject look = BuildArenaSceneObject(door);
  expectRectangle(look.Pieces[0], fcPlusY, 0.9, 0.38, {0.45, 0.05, 2.31});
  EXPECT_EQ(look.Pieces[0].Material.Texture, "above.png");
  EXPECT_EQ(look.Pieces[0].Material.YTiles, 0.0);  // Round(0.38)
  expectRectangle(look.Pieces[3], fcPlusX, 0.1, 0.38, {0.9, 0.0, 2.31});
  expectBox(look.Pieces[5], {0.05, 0.12, 2.12}, {0.875, 0.0, 1.06});
  expectBox(look.Pieces[6], {0.05, 0.12, 2.12}, {0.025, 0.0, 1.06});
  expectBox(look.Pieces[7], {0.8, 0.12, 0.05}, {0.45, 0.0, 2.095});
  for (const TScenePiece& piece : look.Pieces) EXPECT_FALSE(piece.Material.SeeThrough);
}

TEST(BookShelfLookTest, ShelvesAreSpacedAboveTheBottomPlate) {
  TBookShelf shelf;  // 5 shelves, height 2.5, material 0.02, plate 0.08
  const TArenaSceneObject look = BuildArenaSceneObject(shelf);
  ASSERT_EQ(look.Pieces.size(), 10u);
  for (int k = 1; k <= 5; ++k) {
    expectBox(look.Pieces[4 + k], {1.16, 0.28, 0.02}, {0.0, 0.15, 0.09 + (k - 1) * 0.48});
  }
  expectBox(look.Pieces[3], {1.2, 0.3, 0.02}, {0.0, 0.15, 2.49});
  expectBox(look.Pieces[4], {1.2, 0.02, 0.08}, {0.0, 0.25, 0.04});
}

// Pieces left out by the flags are still there, hidden; without a plate the shelves start
// at the floor.
TEST(BookShelfLookTest, FlagsHidePiecesAndMoveTheShelves) {
  struct TCase {
    bool Surfaces, Plate;
    double Lowest, Spacing;
  };
  const TCase cases[] = {{true, true, 0.09, 0.48},
                         {false, true, 0.09, 0.48},
                         {true, false, 0.01, 0.496},
                         {false, false, 0.01, 0.496}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Surfaces) + std::to_string(c.Plate));
    TBookShelf shelf;
    shelf.HasSurfaces = c.Surfaces;
    shelf.HasBottomVerticalPlate = c.Plate;
    const TArenaSceneObject look = BuildArenaSceneObject(shelf);
    ASSERT_EQ(look.Pieces.size(), 10u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(look.Pieces[i].Visible, c.Surfaces);
    EXPECT_TRUE(look.Pieces[3].Visible);
    EXPECT_EQ(look.Pieces[4].Visible, c.Plate);
    EXPECT_NEAR(look.Pieces[5].Centre.Z, c.Lowest, Tolerance);
    EXPECT_NEAR(look.Pieces[6].Centre.Z - look.Pieces[5].Centre.Z, c.Spacing, Tolerance);
    for (int i = 5; i < 10; ++i) EXPECT_TRUE(look.Pieces[i].Visible);
  }
}

TEST(BookShelfLookTest, TextureIsUntiledAndSharedByAllBoxes) {
  TBookShelf shelf;
  shelf.Texture = "/images/wood.png";
  for (const TScenePiece& piece : BuildArenaSceneObject(shelf).Pieces) {
    EXPECT_EQ(piece.Material.Texture, "/images/wood.png");
    EXPECT_EQ(piece.Material.XTiles, 1.0);
    EXPECT_EQ(piece.Material.YTiles, 1.0);
  }
}

TEST(GridShelfLookTest, DividersStartAtTheirCellBoundaryShelvesEndAtTheirs) {
  TGridShelf shelf;  // length 2, depth 0.4, height 2.5, material 0.03, shelves 0.015, 5 x 4
  const TArenaSceneObject look = BuildArenaSceneObject(shelf);
  ASSERT_EQ(look.Pieces.size(), 4u + 4u + 3u);
  const double cellWidth = (2.0 - 0.06) / 5.0;
  const double cellHeight = (2.5 - 0.06) / 4.0;
  for (int k = 1; k <= 4; ++k) {
    expectBox(look.Pieces[3 + k], {0.015, 0.4, 2.44},
              {-1.0 + 0.03 + k * cellWidth + 0.0075, 0.2, 1.25});
  }
  for (int k = 1; k <= 3; ++k) {
    expectBox(look.Pieces[7 + k], {1.94, 0.4, 0.015}, {0.0, 0.2, 0.03 + k * cellHeight - 0.0075});
  }
  expectBox(look.Pieces[1], {0.03, 0.4, 2.44}, {-0.985, 0.2, 1.25});
}

TEST(GridShelfLookTest, OneCellOrFewerHasNoInnerBoards) {
  const int counts[][2] = {{1, 1}, {0, -3}, {-2147483647 - 1, 1}};
  for (const auto& count : counts) {
    TGridShelf shelf;
    shelf.NumberOfHorizontalCells = count[0];
    shelf.NumberOfVerticalCells = count[1];
    EXPECT_EQ(BuildArenaSceneObject(shelf).Pieces.size(), 4u);
  }
}

TEST(ShelfLookTest, CountsBeyondTheLimitAreRefused) {
  TBookShelf book;
  book.Name = "B1";
  book.NumberOfShelves = MaximumRepeatedPieces + 1;
  EXPECT_THROW(BuildArenaSceneObject(book), ESceneError);
  book.NumberOfShelves = -5;
  EXPECT_EQ(BuildArenaSceneObject(book).Pieces.size(), 5u);

  TGridShelf grid;
  grid.NumberOfVerticalCells = 2147483647;
  EXPECT_THROW(BuildArenaSceneObject(grid), ESceneError);
}

TEST(FloorLookTest, IgnoresItsAngleAndLiesFlatOnItsPosition) {
  TFloor floor;
  floor.Name = "Ground";
  floor.Length = 4.0;
  floor.Width = 3.0;
  floor.TileLength = 0.5;
  floor.TileWidth = 2.0;
  floor.Position.Elements(1) = 1.0;
  floor.Angle = 30.0;
  floor.Texture = "/images/tiles.png";
  const TArenaSceneObject look = BuildArenaSceneObject(floor);
  EXPECT_FALSE(look.IsGroup);
  EXPECT_EQ(look.TurnAngle, 0.0);
  expectPoint(look.Position, {1.0, 0.0, 0.0});
  ASSERT_EQ(look.Pieces.size(), 1u);
  expectRectangle(look.Pieces[0], fcUp, 4.0, 3.0, {0.0, 0.0, 0.0});
  EXPECT_EQ(look.Pieces[0].Material.XTiles, 2.0);  // Round(Width / TileWidth)
  EXPECT_EQ(look.Pieces[0].Material.YTiles, 8.0);  // Round(Length / TileLength)
  // The viewer's later updates do turn it.
  EXPECT_EQ(ArenaObjectPose(floor).TurnAngle, 30.0);
}

TEST(BeaconLookTest, ColouredSphereWithoutGroup) {
  TIRBeacon beacon;
  beacon.RGBColor.Elements(2) = 51;
  beacon.Angle = 90.0;
  const TArenaSceneObject look = BuildArenaSceneObject(beacon);
  EXPECT_FALSE(look.IsGroup);
  EXPECT_EQ(look.TurnAngle, 0.0);
  ASSERT_EQ(look.Pieces.size(), 1u);
  EXPECT_EQ(look.Pieces[0].Kind, pkSphere);
  EXPECT_EQ(look.Pieces[0].Radius, 0.05);
  EXPECT_EQ(look.Pieces[0].Material.Color.Green, 0.2);
}

TEST(SlabLookTest, EachFaceTakesItsOwnTexture) {
  TSlab slab;
  slab.Length = 4.0;
  slab.Width = 2.0;
  slab.Height = 0.5;
  slab.TileLength = 1.0;
  slab.TileWidth = 0.25;
  slab.NegYTexture = "nx0.png";
  slab.PosYTexture = "xl.png";
  slab.PosXTexture = "py.png";
  slab.TopTexture = "top.png";
  const TArenaSceneObject look = BuildArenaSceneObject(slab);
  ASSERT_EQ(look.Pieces.size(), 6u);
  struct TFace {
    TFacing Facing;
    const char* Texture;
    double XTiles, YTiles;
  };
  const TFace faces[] = {{fcMinusX, "nx0.png", 2, 2}, {fcPlusX, "xl.png", 2, 2},
                         {fcPlusY, "py.png", 4, 2},   {fcMinusY, "", 1, 1},
                         {fcDown, "", 1, 1},          {fcUp, "top.png", 4, 8}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(look.Pieces[i].Facing, faces[i].Facing);
    EXPECT_EQ(look.Pieces[i].Material.Texture, faces[i].Texture);
    EXPECT_EQ(look.Pieces[i].Material.XTiles, faces[i].XTiles);
    EXPECT_EQ(look.Pieces[i].Material.YTiles, faces[i].YTiles);
  }
  expectRectangle(look.Pieces[4], fcDown, 4.0, 2.0, {2.0, 0.0, 0.0});
}

TEST(ArenaSceneTest, OneLookPerObjectInArenaOrder) {
  TArena arena;
  const char* types[] = {"TFloor",   "TSlab",      "TWall",      "TCornerWall", "TTeeWall",
                         "TDoorWay", "TBookShelf", "TGridShelf", "TIRBeacon"};
  for (const char* type : types) {
    auto object = CreateArenaObject(type);
    object->Name = std::string("n_") + type;
    object->GenerateShapes();
    arena.AddObject(std::move(object));
  }
  const std::vector<TArenaSceneObject> looks = BuildArenaSceneObjects(arena);
  ASSERT_EQ(looks.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(looks[i].Name, std::string("n_") + types[i]);
    EXPECT_FALSE(looks[i].Pieces.empty());
  }
}

TEST(ArenaSceneTest, UpdatePoseAndNameLookUp) {
  TWall wall;
  wall.Position.Elements(1) = 3.0;
  wall.Position.Elements(2) = -1.0;
  wall.Position.Elements(3) = 0.25;
  wall.Angle = -90.0;
  wall.Visible = false;
  const TSceneObjectPose pose = ArenaObjectPose(wall);
  expectPoint(pose.Position, {3.0, 0.25, 1.0});
  EXPECT_EQ(pose.TurnAngle, -90.0);
  EXPECT_FALSE(pose.Visible);

  EXPECT_TRUE(SceneNamesMatch("Wall_North", "wALL_nORTH"));
  EXPECT_FALSE(SceneNamesMatch("Wall", "Wall2"));
  EXPECT_TRUE(SceneNamesMatch("", ""));
}

}  // namespace
}  // namespace vantu
