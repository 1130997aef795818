#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "arena/Ambience.h"
#include "scene/MouseNavigation.h"
#include "scene/ViewSettings.h"

namespace vantu {
namespace {

TEST(ViewSettingsTest, FogOnlyWhenTheAmbienceTurnsItOn) {
  EXPECT_FALSE(FogSettings(nullptr).has_value());
  TAmbience ambience;
  ambience.FogColor = 16776960;  // what a "FogColor" line sets
  ambience.FogStart = 2.0;
  ambience.FogEnd = 12.5;
  EXPECT_FALSE(FogSettings(&ambience).has_value());

  ambience.Fog = true;
  const std::optional<TFogSettings> fog = FogSettings(&ambience);
  ASSERT_TRUE(fog.has_value());
  EXPECT_EQ(fog->Color.Red, 0.0);
  EXPECT_EQ(fog->Color.Green, 1.0);
  EXPECT_EQ(fog->Color.Blue, 1.0);
  EXPECT_EQ(fog->Start, 2.0);
  EXPECT_EQ(fog->End, 12.5);
}

// From a press at (100, 100) to a move to (90, 120): dx = 10, dy = -20.
TEST(MouseNavigationTest, ButtonsChooseZoomOrbitPanOrNothing) {
  struct TCase {
    const char* Name;
    TMouseButtons Buttons;
    TCameraMoveKind Kind;
  };
  const TCase cases[] = {
      {"both", {true, true, false, false, false, false}, cmZoom},
      {"both with keys", {true, true, true, true, true, true}, cmZoom},
      {"right", {false, true, false, false, false, false}, cmOrbit},
      {"right with control", {false, true, false, false, true, false}, cmNone},
      {"left", {true, false, false, false, false, false}, cmPan},
      {"left with shift", {true, false, false, true, false, false}, cmNone},
      {"left and middle", {true, false, true, false, false, false}, cmNone},
      {"middle", {false, false, true, false, false, false}, cmNone},
      {"none", {}, cmNone},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TMouseNavigation navigation;
    navigation.MouseDown(100, 100);
    const TCameraMove move = navigation.MouseMove(c.Buttons, 90, 120);
    EXPECT_EQ(move.Kind, c.Kind);
    EXPECT_EQ(navigation.MouseX, 90);
    EXPECT_EQ(navigation.MouseY, 120);
    switch (c.Kind) {
      case cmZoom:
        EXPECT_DOUBLE_EQ(move.DistanceFactor, std::pow(1.1, -5.0));
        break;
      case cmOrbit:
        EXPECT_EQ(move.PitchDegrees, -20.0);
        EXPECT_EQ(move.TurnDegrees, 10.0);
        break;
      case cmPan:
        EXPECT_EQ(move.ScreenX, 10.0);
        EXPECT_EQ(move.ScreenY, 20.0);
        break;
      case cmNone:
        EXPECT_EQ(move.DistanceFactor, 1.0);
        break;
    }
  }
}

TEST(MouseNavigationTest, EachMoveIsMeasuredFromTheLastOne) {
  TMouseNavigation navigation;
  navigation.MouseDown(0, 0);
  const TMouseButtons right{false, true, false, false, false, false};
  navigation.MouseMove(right, 5, 6);
  const TCameraMove move = navigation.MouseMove(right, 7, 3);
  EXPECT_EQ(move.TurnDegrees, -2.0);
  EXPECT_EQ(move.PitchDegrees, 3.0);
  // A quarter-step of zoom per pixel: 4 pixels up change the distance by 1.1.
  const TMouseButtons both{true, true, false, false, false, false};
  EXPECT_DOUBLE_EQ(navigation.MouseMove(both, 7, -1).DistanceFactor, 1.1);
  EXPECT_DOUBLE_EQ(PanScale(10.0, 50.0), 0.024);
}

}  // namespace
}  // namespace vantu
