#pragma once

#include <string>

#include "scene/ArenaSceneObjects.h"

namespace vantu {

class TWall;
class TCornerWall;
class TTeeWall;

// Walls draw their large sides see-through when Transparent, with a wallpaper where its flag
// is set; ends and tops are coloured and opaque; no bottom is drawn.
TArenaSceneObject BuildLook(const TWall& Wall);
TArenaSceneObject BuildLook(const TCornerWall& CornerWall);
// Unlike the other walls, a tee wall truncates its wallpaper repeats instead of rounding them.
TArenaSceneObject BuildLook(const TTeeWall& TeeWall);

// The material of a wall's large side.
TSceneMaterial WallSideMaterial(bool SeeThrough, bool HasWallPaper, const std::string& WallPaper,
                                double XTiles, double YTiles, const TIntegerVector& RGBColor);

}  // namespace vantu
