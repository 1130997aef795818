#include "scene/ViewSettings.h"

#include "arena/Ambience.h"

namespace vantu {

std::optional<TFogSettings> FogSettings(const TAmbience* Ambience) {
  if (Ambience == nullptr || !Ambience->Fog) return std::nullopt;
  return TFogSettings{ColorFromColorRef(Ambience->FogColor), Ambience->FogStart, Ambience->FogEnd};
}

}  // namespace vantu
