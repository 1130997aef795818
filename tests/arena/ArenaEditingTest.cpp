#include "arena/ArenaEditing.h"

#include <gtest/gtest.h>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"

namespace vantu {
namespace {

TEST(ArenaEditingTest, NewObjectsTakeTheirTypesDefaultsAFreeNameAndTheirFaces) {
  TArena arena;
  EXPECT_EQ(AddNewObject(arena, "TWall", 1.0, 2.0), 1);
  EXPECT_EQ(AddNewObject(arena, "TWall", 0.0, 0.0), 2);
  arena.GetObject(1).Name = "Wall2x";
  EXPECT_EQ(AddNewObject(arena, "TWall", 0.0, 0.0), 3);
  EXPECT_EQ(AddNewObject(arena, "TIRBeacon", 0.0, 0.0), 4);
  EXPECT_EQ(AddNewObject(arena, "TAmbience", 0.0, 0.0), 0);
  EXPECT_EQ(arena.GetNumberOfObjects(), 4);

  EXPECT_EQ(arena.GetObject(2).Name, "Wall2");
  EXPECT_EQ(arena.GetObject(3).Name, "Wall1");
  EXPECT_EQ(arena.GetObject(4).Name, "IRBeacon1");
  const auto& wall = dynamic_cast<const TWall&>(arena.GetObject(1));
  EXPECT_EQ(wall.Length, 1.0);
  EXPECT_EQ(wall.Position.Elements(1), 1.0);
  EXPECT_EQ(wall.Position.Elements(2), 2.0);
  ASSERT_GT(wall.Shapes.Count(), 0);
  EXPECT_EQ(ArenaObjectTypeNames().size(), 9u);
  for (const std::string& type : ArenaObjectTypeNames()) {
    EXPECT_GT(AddNewObject(arena, type, 0.0, 0.0), 0) << type;
  }
}

double FirstCornerX(const TArenaObject& object) {
  return dynamic_cast<const TRectangularShape&>(object.Shapes.GetShape(1)).GetPoint(1).Elements(1);
}

TEST(ArenaEditingTest, PlacingAnObjectMovesItsFacesToTheMillimetre) {
  TArena arena;
  AddNewObject(arena, "TWall", 0.0, 0.0);
  TArenaObject& wall = arena.GetObject(1);
  const double cornerX = FirstCornerX(wall);
  PlaceObject(wall, 2.50049, -1.0006);
  EXPECT_EQ(wall.Position.Elements(1), 2.5);
  EXPECT_EQ(wall.Position.Elements(2), std::stod("-1.001"));
  EXPECT_DOUBLE_EQ(FirstCornerX(wall), cornerX + 2.5);
}

TEST(ArenaEditingTest, ThePointPicksTheLastObjectThereAndAFloorOnlyWhereNothingElseIs) {
  TArena arena;
  const int floor = AddNewObject(arena, "TFloor", 0.0, 0.0);
  dynamic_cast<TFloor&>(arena.GetObject(floor)).Length = 10.0;
  dynamic_cast<TFloor&>(arena.GetObject(floor)).Width = 10.0;
  const int wall = AddNewObject(arena, "TWall", 0.0, 0.0);  // from x = 0 to 1, 0.2 thick
  const int beacon = AddNewObject(arena, "TIRBeacon", 0.5, 0.0);
  const int shelf = AddNewObject(arena, "TBookShelf", 3.0, 3.0);
  struct TCase {
    double X, Y;
    int Object;
  } cases[] = {
      {0.5, 0.0, beacon}, {0.2, 0.05, wall}, {0.2, 0.15, wall},  // within the tolerance
      {0.2, 0.3, floor},  {3.0, 3.2, shelf}, {20.0, 0.0, 0},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ObjectAt(arena, c.X, c.Y, 0.1), c.Object) << c.X << " " << c.Y;
  }
}

}  // namespace
}  // namespace vantu
