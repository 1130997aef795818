#pragma once

#include "scene/ArenaSceneObjects.h"

namespace vantu {

class TBookShelf;
class TGridShelf;

// Shelves are drawn as boxes that share one material: the object's Texture (untiled) when it
// names one, its colour otherwise.

// Pieces that the shelf's flags leave out are still built, hidden. Throws ESceneError when
// NumberOfShelves exceeds MaximumRepeatedPieces.
TArenaSceneObject BuildLook(const TBookShelf& BookShelf);
// Throws ESceneError when a cell count exceeds MaximumRepeatedPieces.
TArenaSceneObject BuildLook(const TGridShelf& GridShelf);

// The most shelves, dividers or cells one object may ask for: a count from an arena file
// must not exhaust memory.
inline constexpr int MaximumRepeatedPieces = 10000;

}  // namespace vantu
