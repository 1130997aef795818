#include "arena/Ambience.h"

#include "arena/ArenaObject.h"
#include "arena/ArenaObjectMembers.h"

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

void TAmbience::WriteToStrings(std::vector<std::string>& Lines) const {
  Lines.push_back("object " + Name + ": TAmbience");
  TMemberWriter writer(Lines);
  writer.Boolean("Fog", Fog);
  if (FogColor != 0) {
    const auto component = [this](int shift) { return std::to_string((FogColor >> shift) & 0xFF); };
    Lines.push_back(std::string(ArenaLineIndent) + "FogColor = " + component(0) + " " +
                    component(8) + " " + component(16));
  }
  writer.Real("FogStart", FogStart);
  writer.Real("FogEnd", FogEnd);
  Lines.push_back("end");
}

}  // namespace vantu
