#include "arena/Ambience.h"

namespace vantu {

namespace {

// Blue 255, green 255, red 0: the only fog colour an arena file can give.
constexpr std::int32_t fileFogColor = 0xFFFF00;

}  // namespace

void TAmbience::ReadKeyLine(const TKeyLine& Line) {
  const std::string& key = Line.Key();
  if (key == "Fog") {
    Fog = Line.Boolean(2);
  } else if (key == "FogColor") {
    FogColor = fileFogColor;
  } else if (key == "FogStart") {
    FogStart = Line.Real(2);
  } else if (key == "FogEnd") {
    FogEnd = Line.Real(2);
  }
}

}  // namespace vantu
