#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arena/KeyLine.h"

namespace vantu {

// The fog settings of an arena.
class TAmbience {
public:
  std::string Name;
  bool Fog = false;
  std::int32_t FogColor = 0;  // 0x00BBGGRR; also the view's background colour
  double FogStart = 0.0;
  double FogEnd = 0.0;

  // Applies one key line of the ambience block; keys that match nothing are ignored.
  void ReadKeyLine(const TKeyLine& Line);
  // Appends the ambience block in arena-file form, so that reading it gives these settings
  // again. A "FogColor" line is written only for a colour other than black, since reading
  // one always gives the file's one fog colour.
  void WriteToStrings(std::vector<std::string>& Lines) const;
};

}  // namespace vantu
