/*
 * Builds bookshelves and grid shelves out of boxes in the shelf's own frame, where x is centred on
 * the shelf, y runs from 0 to the depth and z starts at the floor. Each BuildLook checks its
 * counts first, then adds the fixed boards and finally one box per shelf or divider. The count
 * check has to come before the loops, as these grow the piece list by the count.
 */
#include "scene/ShelfLooks.h"

#include <string>

#include "arena/ArenaObjects.h"
#include "scene/SceneError.h"

namespace vantu {
namespace {

TSceneMaterial shelfMaterial(const TArenaObject& shelf) {
  return TextureOrColor(shelf.Texture, 1.0, 1.0, shelf.RGBColor);
}

// Sets only an upper limit. Zero or a negative count passes, and the loops that depend on it then
// add nothing.
void checkCount(const TArenaObject& shelf, const char* what, int count) {
  if (count > MaximumRepeatedPieces) {
    throw ESceneError("Arena object " + shelf.Name + " has too many " + what + " to draw (" +
                      std::to_string(count) + "; at most " + std::to_string(MaximumRepeatedPieces) +
                      ")");
  }
}

TScenePiece shown(TScenePiece piece, bool visible) {
  piece.Visible = visible;
  return piece;
}

}  // namespace

TArenaSceneObject BuildLook(const TBookShelf& BookShelf) {
  const TBookShelf& s = BookShelf;
  checkCount(s, "shelves", s.NumberOfShelves);
  const double w = s.Width;
  const double d = s.Depth;
  const double h = s.Height;
  const double m = s.MaterialThickness;
  const double plate = s.BottomVerticalPlateHeight;
  // Without the plate the lowest shelf lies on the floor. The hidden plate piece still uses the
  // full plate height.
  const double base = s.HasBottomVerticalPlate ? plate : 0.0;
  // The shelves share the room between the base and the underside of the top board. With h = 2,
  // base = 0.1, m = 0.02 and 4 shelves the spacing is 0.47, so their undersides lie at 0.1, 0.57,
  // 1.04 and 1.51, and one more step reaches the top board at 1.98.
  const double spacing = (h - base - m) / s.NumberOfShelves;
  const TSceneMaterial material = shelfMaterial(s);

  TArenaSceneObject look = ArenaObjectGroup(s);
  look.Pieces = {
      shown(Box({(w - m) / 2.0, d / 2.0, (h - m) / 2.0}, {m, d, h - m}, material), s.HasSurfaces),
      shown(Box({-(w - m) / 2.0, d / 2.0, (h - m) / 2.0}, {m, d, h - m}, material), s.HasSurfaces),
      shown(Box({0.0, m / 2.0, h / 2.0}, {w - 2.0 * m, m, h - m}, material), s.HasSurfaces),
      Box({0.0, d / 2.0, h - m / 2.0}, {w, d, m}, material),
      shown(Box({0.0, d - s.BottomVerticalPlateIndentation, plate / 2.0}, {w, m, plate}, material),
            s.HasBottomVerticalPlate),
  };
  for (int k = 1; k <= s.NumberOfShelves; ++k) {
    look.Pieces.push_back(
        Box({0.0, d / 2.0, (k - 1) * spacing + m / 2.0 + base}, {w - 2.0 * m, d - m, m}, material));
  }
  return look;
}

TArenaSceneObject BuildLook(const TGridShelf& GridShelf) {
  const TGridShelf& s = GridShelf;
  checkCount(s, "horizontal cells", s.NumberOfHorizontalCells);
  checkCount(s, "vertical cells", s.NumberOfVerticalCells);
  const double l = s.Length;
  const double d = s.Depth;
  const double h = s.Height;
  const double m = s.MaterialThickness;
  const double thin = s.ShelfThickness;
  // The outer boards are taken off first: a length of 1.04 with m = 0.02 and 4 cells gives cells
  // 0.25 wide, measured from divider to divider.
  const double cellWidth = (l - 2.0 * m) / s.NumberOfHorizontalCells;
  const double cellHeight = (h - 2.0 * m) / s.NumberOfVerticalCells;
  const TSceneMaterial material = shelfMaterial(s);

  TArenaSceneObject look = ArenaObjectGroup(s);
  look.Pieces = {
      Box({0.0, d / 2.0, m / 2.0}, {l, d, m}, material),
      Box({-l / 2.0 + m / 2.0, d / 2.0, h / 2.0}, {m, d, h - 2.0 * m}, material),
      Box({l / 2.0 - m / 2.0, d / 2.0, h / 2.0}, {m, d, h - 2.0 * m}, material),
      Box({0.0, d / 2.0, h - m / 2.0}, {l, d, m}, material),
  };
  // Starts at 1 and stops before the count because n cells need n - 1 dividers. Each divider
  // begins at its cell boundary and extends towards +x, hence the added half thickness.
  for (int k = 1; k < s.NumberOfHorizontalCells; ++k) {
    look.Pieces.push_back(Box({-l / 2.0 + m + k * cellWidth + thin / 2.0, d / 2.0, h / 2.0},
                              {thin, d, h - 2.0 * m}, material));
  }
  // Here the boundary is the board's upper side, so half the thickness is subtracted: m = 0.02, a
  // cell height of 0.5 and thin = 0.01 put the first centre at 0.515.
  for (int k = 1; k < s.NumberOfVerticalCells; ++k) {
    look.Pieces.push_back(
        Box({0.0, d / 2.0, m + k * cellHeight - thin / 2.0}, {l - 2.0 * m, d, thin}, material));
  }
  return look;
}

}  // namespace vantu
