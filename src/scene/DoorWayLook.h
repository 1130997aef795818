#pragma once

#include "scene/ArenaSceneObjects.h"

namespace vantu {

class TDoorWay;

// A wall piece above a frame of three boxes, and a door of two rectangles that is built
// always but shown only when the doorway has a door. Nothing is see-through.
TArenaSceneObject BuildLook(const TDoorWay& DoorWay);

}  // namespace vantu
