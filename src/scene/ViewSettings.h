#pragma once

#include <optional>

#include "scene/SceneCoordinates.h"
#include "scene/SceneMaterial.h"

namespace vantu {

class TAmbience;

// The fixed settings of the 3-D view, in scene coordinates (y up) and pixels.

// The camera sits at this offset from its target, looks at it and orbits around it.
inline constexpr TPoint3D CameraOffset{2.0, 8.0, -4.0};
inline constexpr double CameraNearPlaneBias = 0.1;

// One spot light.
inline constexpr TPoint3D LightPosition{0.0, 30.0, 0.0};
inline constexpr TPoint3D LightDirection{0.0, -30.0, -2.0};

// The view control stands this far inside each edge of its panel, on a black background.
inline constexpr int ViewMargin = 20;
inline constexpr TSceneColor ViewBackground{0.0, 0.0, 0.0, 1.0};

// The heads-up text: hidden and empty at first, white, at this screen position.
inline constexpr int HUDTextX = 15;
inline constexpr int HUDTextY = 10;
inline constexpr const char* HUDFontName = "Arial";
inline constexpr int HUDFontSize = 15;
inline constexpr bool HUDFontBold = true;
inline constexpr TSceneColor HUDTextColor{1.0, 1.0, 1.0, 1.0};

inline constexpr int RecordingFramesPerSecond = 25;
// A replay, in the window or in a video, is seen against grey.
inline constexpr TSceneColor ReplayBackground{128.0 / 255.0, 128.0 / 255.0, 128.0 / 255.0, 1.0};

// Linear fog; the view's background takes the fog's colour too.
struct TFogSettings {
  TSceneColor Color;
  double Start = 0.0;
  double End = 0.0;
};

// None when there is no ambience or its fog is off.
std::optional<TFogSettings> FogSettings(const TAmbience* Ambience);

}  // namespace vantu
