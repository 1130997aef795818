#include "scene/ArenaSceneObjects.h"

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "definitions/TextConversion.h"
#include "scene/DoorWayLook.h"
#include "scene/SceneError.h"
#include "scene/ShelfLooks.h"
#include "scene/SurfaceLooks.h"
#include "scene/WallLooks.h"

namespace vantu {
namespace {

TPoint3D worldPoint(const TVector& position) {
  return {position.Elements(1), position.Elements(2), position.Elements(3)};
}

template <typename TType>
bool buildAs(const TArenaObject& object, TArenaSceneObject (*builder)(const TType&),
             TArenaSceneObject& look) {
  const auto* typed = dynamic_cast<const TType*>(&object);
  if (typed == nullptr) return false;
  look = builder(*typed);
  return true;
}

}  // namespace

TArenaSceneObject ArenaObjectGroup(const TArenaObject& Object) {
  TArenaSceneObject group;
  group.Name = Object.Name;
  group.IsGroup = true;
  group.Position = worldPoint(Object.Position);
  group.TurnAngle = Object.Angle;
  group.Visible = Object.Visible;
  return group;
}

TArenaSceneObject BuildArenaSceneObject(const TArenaObject& Object) {
  TArenaSceneObject look;
  if (buildAs<TFloor>(Object, BuildFloorLook, look) ||
      buildAs<TSlab>(Object, BuildSlabLook, look) ||
      buildAs<TWall>(Object, BuildWallLook, look) ||
      buildAs<TCornerWall>(Object, BuildCornerWallLook, look) ||
      buildAs<TTeeWall>(Object, BuildTeeWallLook, look) ||
      buildAs<TDoorWay>(Object, BuildDoorWayLook, look) ||
      buildAs<TBookShelf>(Object, BuildBookShelfLook, look) ||
      buildAs<TGridShelf>(Object, BuildGridShelfLook, look) ||
      buildAs<TIRBeacon>(Object, BuildIRBeaconLook, look)) {
    return look;
  }
  throw ESceneError(std::string("No look is known for the arena object type ") +
                    Object.TypeName());
}

std::vector<TArenaSceneObject> BuildArenaSceneObjects(const TArena& Arena) {
  std::vector<TArenaSceneObject> looks;
  for (int i = 1; i <= Arena.GetNumberOfObjects(); ++i) {
    looks.push_back(BuildArenaSceneObject(Arena.GetObject(i)));
  }
  return looks;
}

TSceneObjectPose ArenaObjectPose(const TArenaObject& Object) {
  return {ToScenePoint(Object.Position), Object.Angle, Object.Visible};
}

bool SceneNamesMatch(const std::string& SceneName, const std::string& ObjectName) {
  return SameText(SceneName, ObjectName);
}

}  // namespace vantu
