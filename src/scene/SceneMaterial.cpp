/*
 * Builds the colours and materials of drawn pieces and brings texture repeat counts to whole
 * numbers.
 */
#include "scene/SceneMaterial.h"

#include <cmath>

namespace vantu {

TSceneColor ColorFrom255(const TIntegerVector& RGBColor) {
  return {RGBColor.Elements(1) / 255.0, RGBColor.Elements(2) / 255.0, RGBColor.Elements(3) / 255.0,
          1.0};
}

// Red sits in the lowest byte: 0x000080FF gives red 1, green 128/255 and blue 0. The shifts work
// on an unsigned copy, so a negative value brings in no sign bits.
TSceneColor ColorFromColorRef(std::int32_t Value) {
  const auto value = static_cast<std::uint32_t>(Value);
  return {(value & 0xFFu) / 255.0, ((value >> 8) & 0xFFu) / 255.0, ((value >> 16) & 0xFFu) / 255.0,
          1.0};
}

TSceneMaterial ColorMaterial(const TIntegerVector& RGBColor) {
  TSceneMaterial material;
  material.Color = ColorFrom255(RGBColor);
  return material;
}

TSceneMaterial TextureOrColor(const std::string& Texture, double XTiles, double YTiles,
                              const TIntegerVector& RGBColor) {
  TSceneMaterial material = ColorMaterial(RGBColor);
  // Without a texture the tile counts keep their default of 1.
  if (Texture.empty()) return material;
  material.Texture = Texture;
  material.XTiles = XTiles;
  material.YTiles = YTiles;
  return material;
}

// Halving before rounding makes the result even: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
// round(1.75) = 4. For an infinite count the difference is NaN, the test fails and infinity is
// returned unchanged.
double RoundTiles(double Repeats) {
  // std::round takes halves away from zero; a half goes to the even neighbour instead.
  if (std::fabs(Repeats - std::trunc(Repeats)) == 0.5) return 2.0 * std::round(Repeats / 2.0);
  return std::round(Repeats);
}

double TruncTiles(double Repeats) { return std::trunc(Repeats); }

}  // namespace vantu
