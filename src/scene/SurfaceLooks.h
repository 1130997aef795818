#pragma once

#include "scene/ArenaSceneObjects.h"

namespace vantu {

class TFloor;
class TSlab;
class TIRBeacon;

// A floor: one upward rectangle centred on Position; no group, and its Angle is not applied.
TArenaSceneObject BuildFloorLook(const TFloor& Floor);
// A slab: six rectangles, each face with its own texture or the colour.
TArenaSceneObject BuildSlabLook(const TSlab& Slab);
// A beacon: one coloured sphere of radius 0.05 at Position; no group.
TArenaSceneObject BuildIRBeaconLook(const TIRBeacon& Beacon);

}  // namespace vantu
