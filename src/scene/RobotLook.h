#pragma once

#include <optional>

#include "scene/GraphicObjects.h"
#include "scene/SceneCoordinates.h"

namespace vantu {

class TBody;
class TDifferentiallySteeredBody;

// The robot's look from its current pose, dimensions and sensors, in this order: the body
// cylinder (MainObject), the right wheel, the left wheel, then per sensor in the body's order
// a sphere and two lines for an IR sensor and a cylinder for a laser range finder.
T3DStructure Build3DStructure(const TDifferentiallySteeredBody& Body);
// Any other kind of body has no look: the structure is empty.
T3DStructure Build3DStructure(const TBody& Body);

// Moves the body cylinder (object 1) to the body's current pose; nothing when the structure
// is empty or the body has no look. Call it after every step of the body.
void Update3DStructure(T3DStructure& Structure, const TBody& Body);

// Where the robot's group goes: (P1, 0, -P2) of object 1 turned by its heading; none for an
// empty structure. The group stays on the floor; the body cylinder carries its own height.
std::optional<TScenePose> RobotGroupPose(const T3DStructure& Structure);

}  // namespace vantu
