#pragma once

#include <string>
#include <vector>

#include "scene/SceneCoordinates.h"
#include "scene/ScenePieces.h"

namespace vantu {

class TArena;
class TArenaObject;

// The look of one arena object: its top scene object and the pieces inside it.
//
// Every type but the floor and the beacon is drawn as a group at the object's Position,
// turned by its Angle, holding its pieces in the object's own frame. A floor or a beacon has
// no group: its single piece (centred at the origin of Pieces' frame) is itself the top scene
// object, placed at Position and not turned. The viewer finds the top scene object by Name to
// move, turn and hide it later.
//
// Inside the group a piece goes to ToScenePoint(Centre): the group's scene frame is the
// object's own frame mapped like the world.
struct TArenaSceneObject {
  std::string Name;
  bool IsGroup = true;
  TPoint3D Position;                // world
  double TurnAngle = 0.0;           // degrees, counter-clockwise seen from above; 0 without a group
  bool Visible = true;              // the object's Visible at building time
  std::vector<TScenePiece> Pieces;  // in creation order

  TPoint3D ScenePosition() const { return ToScenePoint(Position); }
};

// The pose the viewer gives an arena object's top scene object after the scene is built.
struct TSceneObjectPose {
  TPoint3D Position;       // scene
  double TurnAngle = 0.0;  // degrees about the scene's up axis, counter-clockwise from above
  bool Visible = true;
};

// Throws ESceneError for an object whose shelves or cells are too many to draw
// (MaximumRepeatedPieces).
TArenaSceneObject BuildArenaSceneObject(const TArenaObject& Object);
// One per arena object, in the arena's order.
std::vector<TArenaSceneObject> BuildArenaSceneObjects(const TArena& Arena);

// The object's current Position, Angle (already degrees) and Visible, for any type.
TSceneObjectPose ArenaObjectPose(const TArenaObject& Object);

// Whether a scene object's name is the arena object's: the case of A to Z is ignored.
bool SceneNamesMatch(const std::string& SceneName, const std::string& ObjectName);

// A new group for the object, at its position and turned by its angle, with no pieces yet.
TArenaSceneObject ArenaObjectGroup(const TArenaObject& Object);

}  // namespace vantu
