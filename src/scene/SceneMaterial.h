#pragma once

#include <cstdint>
#include <string>

#include "foundations/Matrices.h"

namespace vantu {

struct TSceneColor {
  double Red = 0.0;
  double Green = 0.0;
  double Blue = 0.0;
  double Alpha = 1.0;
};

// Diffuse alpha of a see-through piece, drawn with blending by transparency.
inline constexpr double SeeThroughAlpha = 0.6;

// The front material of one piece.
//
// Color is the emission colour of an untextured piece. A textured piece shows the image named
// by Texture (as stored in the arena object: loading and resolving it is the viewer's job),
// repeated XTiles times across the rectangle's width and YTiles times along its height; when
// the image cannot be loaded the viewer draws Color instead. Tile counts are whole numbers,
// or infinite or NaN for a zero tile size, exactly as the arena's members give them.
struct TSceneMaterial {
  TSceneColor Color;
  std::string Texture;  // empty: no texture
  double XTiles = 1.0;
  double YTiles = 1.0;
  bool SeeThrough = false;

  bool HasTexture() const { return !Texture.empty(); }
};

// Red, green, blue from 0 to 255, alpha 1.
TSceneColor ColorFrom255(const TIntegerVector& RGBColor);
// A window-system colour value 0x00BBGGRR, alpha 1.
TSceneColor ColorFromColorRef(std::int32_t Value);

// The arena object's colour, no texture.
TSceneMaterial ColorMaterial(const TIntegerVector& RGBColor);
// Texture when it is not empty (with the tiles given), the colour otherwise; the colour is
// kept either way as the fallback of a texture that cannot be loaded.
TSceneMaterial TextureOrColor(const std::string& Texture, double XTiles, double YTiles,
                              const TIntegerVector& RGBColor);

// Repeat counts of a texture: rounded to the nearest whole number with halves to the even
// neighbour, or truncated towards zero.
double RoundTiles(double Repeats);
double TruncTiles(double Repeats);

}  // namespace vantu
