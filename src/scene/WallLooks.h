#pragma once

#include <string>

#include "scene/ArenaSceneObjects.h"

namespace vantu {

class TWall;
class TCornerWall;
class TTeeWall;

// Walls draw their large sides see-through when Transparent, with a wallpaper where its flag
// is set; ends and tops are coloured and opaque; no bottom is drawn.
TArenaSceneObject BuildWallLook(const TWall& Wall);
TArenaSceneObject BuildCornerWallLook(const TCornerWall& CornerWall);
// Unlike the other walls, a tee wall truncates its wallpaper repeats instead of rounding them.
TArenaSceneObject BuildTeeWallLook(const TTeeWall& TeeWall);

// The material of a wall's large side.
TSceneMaterial WallSideMaterial(bool SeeThrough, bool HasWallPaper, const std::string& WallPaper,
                                double XTiles, double YTiles, const TIntegerVector& RGBColor);

}  // namespace vantu
