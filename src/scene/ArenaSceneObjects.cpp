#include "scene/ArenaSceneObjects.h"

#include <optional>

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
  std::optional<TArenaSceneObject> look;
  // A type without its BuildLook overload does not compile.
  VisitArenaObject(Object, [&look](const auto& typed) { look = BuildLook(typed); });
  if (look) return *look;
  throw ESceneError(std::string("No look is known for the arena object type ") + Object.TypeName());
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
