#pragma once

#include "scene/ArenaSceneObjects.h"

namespace vantu {

class TFloor;
class TSlab;
class TIRBeacon;

// A floor: one upward rectangle centred on Position; no group, and its Angle is not applied.
TArenaSceneObject BuildLook(const TFloor& Floor);
// A slab: six rectangles, each face with its own texture or the colour.
TArenaSceneObject BuildLook(const TSlab& Slab);
// A beacon: one coloured sphere of radius 0.05 at Position; no group.
TArenaSceneObject BuildLook(const TIRBeacon& Beacon);

}  // namespace vantu
