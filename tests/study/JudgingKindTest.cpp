#include "study/JudgingKind.h"

#include <gtest/gtest.h>

#include "arena/Arena.h"
#include "simulation/StartPoses.h"

namespace vantu {
namespace {

const std::string hall = std::string(VANTU_TEST_DATA) + "/../../examples/arenas/Hall.txt";

// A post-evaluation counts as the one asked for when made alike, however its arena was named.
TEST(JudgingKindTest, MadeAndAskedAreAlikeWhateverTheArenaPathAndTellWhatDiffers) {
  const std::string floor = StartAreaText(FloorArea(*TArena::LoadFromFile(hall)));
  TPostEvaluationSettings asked;
  asked.Trials = 3;
  asked.Seed = 7;
  TPostEvaluationSettings hallGiven = asked;
  hallGiven.ArenaFiles = {"elsewhere/Hall.txt"};
  TPostEvaluationSettings areaGiven = asked;
  areaGiven.StartArea = {1, 1, 2, 2};
  const TJudgingSettingsRead alike{2, 3, "random", 7, {{"./arenas/../arenas/Hall.txt", floor}}};
  struct Case {
    const char* Name;
    TJudgingSettingsRead Made;
    TPostEvaluationSettings Asked;
    std::string Difference;
  };
  const Case cases[] = {
      {"the run's arena by another path", alike, asked, ""},
      {"the floor given as an area", {2, 3, "random", 7, {{hall, floor}}}, asked, ""},
      {"the arena given by another folder", alike, hallGiven, ""},
      {"an area given alike", {2, 3, "random", 7, {{hall, "1 1 2 2"}}}, areaGiven, ""},
      {"another area",
       {2, 3, "random", 7, {{hall, "1 1 2 2"}}},
       asked,
       "arenas the run's arena from 1 1 2 2, not the run's arena from its floor"},
      {"other trials, heading and seed",
       {2, 5, "file", 8, {{hall, floor}}},
       asked,
       "trials per arena 5, not 3; heading file, not random; seed 8, not 7"},
      {"another arena",
       {2, 3, "random", 7, {{"Room.txt", "0 0 1 1"}}},
       asked,
       "arenas Room.txt from 0 0 1 1, not the run's arena from its floor"},
      {"an arena more",
       {2, 3, "random", 7, {{hall, floor}, {hall, floor}}},
       asked,
       "arenas the run's arena from its floor, the run's arena from its floor, not the run's "
       "arena from its floor"},
  };
  for (const Case& c : cases) {
    TArenaFloors floors;
    EXPECT_EQ(JudgingDifference(JudgingKindMade(c.Made, hall, floors),
                                JudgingKindAsked(c.Asked, hall, floors)),
              c.Difference)
        << c.Name;
  }
}

}  // namespace
}  // namespace vantu
