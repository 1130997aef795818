#include "gui/ArenaObjectRows.h"

#include <span>
#include <variant>

#include "arena/ArenaObjectMembers.h"
#include "arena/ArenaObjects.h"

namespace vantu {

namespace {

template <class Object>
struct TEditorRow : TEditorRowInfo {
  TMemberField<Object> Field;
};

template <class Object>
using TEditorRows = std::span<const TEditorRow<Object>>;

// Each type's rows, in the order in which its members are read back from the controls; Line
// places them on the type's tab. A check box without a label sits beside the box of its line.
// A type without rows here does not link.
template <class Object>
TEditorRows<Object> EditorRowsOf();

template <>
TEditorRows<TFloor> EditorRowsOf() {
  using T = TFloor;
  static const TEditorRow<T> rows[] = {
      {"edtFloorLength", "Length (in X direction)", 1, &T::Length},
      {"edtFloorWidth", "Width (in Y direction)", 2, &T::Width},
      {"edtFloorTextureTileLength", "Texture tile length", 3, &T::TileLength},
      {"edtFloorTextureTileWidth", "Texture tile width", 4, &T::TileWidth},
  };
  return rows;
}

template <>
TEditorRows<TSlab> EditorRowsOf() {
  using T = TSlab;
  static const TEditorRow<T> rows[] = {
      {"edtSlabLength", "Length (in X direction)", 1, &T::Length},
      {"edtSlabWidth", "Width (in Y direction)", 2, &T::Width},
      {"edtSlabTopTexture", "Top texture", 5, &T::TopTexture},
      {"edtSlabBottomTexture", "Bottom texture", 6, &T::BottomTexture},
      {"edtSlabPosXTexture", "Pos. X texture", 7, &T::PosXTexture},
      {"edtSlabNegXTexture", "Neg. X texture", 8, &T::NegXTexture},
      {"edtSlabPosYTexture", "Pos. Y texture", 9, &T::PosYTexture},
      {"edtSlabNegYTexture", "Neg. Y texture", 10, &T::NegYTexture},
      {"edtSlabTextureTileLength", "Texture tile length", 3, &T::TileLength},
      {"edtSlabTextureTileWidth", "Texture tile width", 4, &T::TileWidth},
  };
  return rows;
}

template <>
TEditorRows<TWall> EditorRowsOf() {
  using T = TWall;
  static const TEditorRow<T> rows[] = {
      {"edtWallLength", "Length", 1, &T::Length},
      {"edtWallThickness", "Thickness", 2, &T::Thickness},
      {"chkWallTransparent", "Transparent", 3, &T::Transparent},
      {"chkWallHasWallpaperFront", nullptr, 4, &T::HasWallPaperFront},
      {"edtWallWallpaperFront", "Wallpaper (front)", 4, &T::WallPaperFront},
      {"chkWallHasWallpaperBack", nullptr, 5, &T::HasWallPaperBack},
      {"edtWallWallpaperBack", "Wallpaper (back)", 5, &T::WallPaperBack},
      {"edtWallTextureTileLength", "Texture tile length", 6, &T::TextureTileLength},
      {"edtWallTextureTileHeight", "Texture tile height", 7, &T::TextureTileHeight},
  };
  return rows;
}

template <>
TEditorRows<TCornerWall> EditorRowsOf() {
  using T = TCornerWall;
  static const TEditorRow<T> rows[] = {
      {"edtCWLengthPart1", "Length (part 1)", 1, &T::LengthPart1},
      {"edtCWLengthPart2", "Length (part 2)", 2, &T::LengthPart2},
      {"edtCWThickness", "Thickness", 3, &T::Thickness},
      {"chkCWTransparent", "Transparent", 4, &T::Transparent},
      {"chkCWHasWallpaperFront", nullptr, 5, &T::HasWallPaperFront},
      {"edtCWWallpaperFront", "Wallpaper (front)", 5, &T::WallPaperFront},
      {"chkCWHasWallpaperBack", nullptr, 6, &T::HasWallPaperBack},
      {"edtCWWallpaperBack", "Wallpaper (back)", 6, &T::WallPaperBack},
      {"edtCWTextureTileLength", "Texture tile length", 7, &T::TextureTileLength},
      {"edtCWTextureTileHeight", "Texture tile height", 8, &T::TextureTileHeight},
  };
  return rows;
}

template <>
TEditorRows<TTeeWall> EditorRowsOf() {
  using T = TTeeWall;
  static const TEditorRow<T> rows[] = {
      {"edtTWLengthPart1", "Length (part 1)", 1, &T::LengthPart1},
      {"edtTWLengthPart2", "Length (part 2)", 2, &T::LengthPart2},
      {"edtTWLengthPart3", "Length (part 3)", 3, &T::LengthPart3},
      {"edtTWThickness", "Thickness", 4, &T::Thickness},
      {"chkTWTransparent", "Transparent", 5, &T::Transparent},
      {"chkTWHasWallpaperRoom1", nullptr, 6, &T::HasWallPaperRoom1},
      {"edtTWWallpaperRoom1", "Wallpaper (room 1)", 6, &T::WallPaperRoom1},
      {"chkTWHasWallpaperRoom2", nullptr, 7, &T::HasWallPaperRoom2},
      {"edtTWWallpaperRoom2", "Wallpaper (room 2)", 7, &T::WallPaperRoom2},
      {"chkTWHasWallpaperRoom3", nullptr, 8, &T::HasWallPaperRoom3},
      {"edtTWWallpaperRoom3", "Wallpaper (room 3)", 8, &T::WallPaperRoom3},
      {"edtTWTextureTileLength", "Texture tile length", 9, &T::TextureTileLength},
      {"edtTWTextureTileHeight", "Texture tile height", 10, &T::TextureTileHeight},
  };
  return rows;
}

template <>
TEditorRows<TDoorWay> EditorRowsOf() {
  using T = TDoorWay;
  static const TEditorRow<T> rows[] = {
      {"edtDWWidth", "Width", 1, &T::Width},
      {"edtDWThickness", "Thickness", 2, &T::Thickness},
      {"edtDWOpeningHeight", "Opening height", 3, &T::OpeningHeight},
      {"edtDWOuterEdgeWidth", "Outer edge width", 4, &T::OuterEdgeWidth},
      {"edtDWOuterEdgeThickness", "Outer edge thickness", 5, &T::OuterEdgeThickness},
      {"chkDWHasWallpaperFront", nullptr, 6, &T::HasWallPaperFront},
      {"edtDWWallpaperFront", "Wallpaper (front)", 6, &T::WallPaperFront},
      {"chkDWHasWallpaperBack", nullptr, 7, &T::HasWallPaperBack},
      {"edtDWWallpaperBack", "Wallpaper (back)", 7, &T::WallPaperBack},
      {"edtDWTextureTileLength", "Texture tile length", 8, &T::TextureTileLength},
      {"edtDWTextureTileHeight", "Texture tile height", 9, &T::TextureTileHeight},
      {"chkDWHasDoor", "Has door", 10, &T::HasDoor},
      {"edtDWDoorThickness", "Door thickness", 11, &T::DoorThickness},
  };
  return rows;
}

template <>
TEditorRows<TBookShelf> EditorRowsOf() {
  using T = TBookShelf;
  static const TEditorRow<T> rows[] = {
      {"edtBSWidth", "Width", 1, &T::Width},
      {"edtBSDepth", "Depth", 2, &T::Depth},
      {"edtBSNumberOfShelves", "Number of shelves", 3, &T::NumberOfShelves},
      {"chkBSHasSurfaces", "Has side/back surfaces", 4, &T::HasSurfaces},
      {"edtBSBarThickness", "Bar thickness", 5, &T::BarThickness},
      {"chkBSHasBottomVerticalPlate", "Has bottom plate", 6, &T::HasBottomVerticalPlate},
      {"edtBSBottomVerticalPlateIndentation", "Bottom plate indentation", 7,
       &T::BottomVerticalPlateIndentation},
      {"edtBSBottomVerticalPlateHeight", "Bottom plate height", 8, &T::BottomVerticalPlateHeight},
      {"edtBSMaterialThickness", "Material thickness", 9, &T::MaterialThickness},
  };
  return rows;
}

template <>
TEditorRows<TGridShelf> EditorRowsOf() {
  using T = TGridShelf;
  static const TEditorRow<T> rows[] = {
      {"edtGSLength", "Length", 1, &T::Length},
      {"edtGSDepth", "Depth", 2, &T::Depth},
      {"edtGSMaterialThickness", "Material thickness", 3, &T::MaterialThickness},
      {"edtGSShelfThickness", "Shelf thickness", 4, &T::ShelfThickness},
      {"edtGSNumberOfHorizontalCells", "Number of horizontal cells", 5,
       &T::NumberOfHorizontalCells},
      {"edtGSNumberOfVerticalCells", "Number of vertical cells", 6, &T::NumberOfVerticalCells},
  };
  return rows;
}

template <>
TEditorRows<TIRBeacon> EditorRowsOf() {
  using T = TIRBeacon;
  static const TEditorRow<T> rows[] = {
      {"edtIRBeaconID", "Beacon ID", 1, &T::BeaconID},
      {"chkIRBeaconActive", "Active", 2, &T::Active},
      {"edtIRBeaconRange", "Range", 3, &T::Range},
      {"edtIRBeaconMaximumSignal", "Maximum signal value", 5, &T::MaximumSignal},
      {"edtIRBeaconMinimumSignal", "Minimum signal value", 4, &T::MinimumSignal},
  };
  return rows;
}

}  // namespace

void BindEditorRows(TArenaObject& Object, TEditorRowBinder& Binder) {
  VisitArenaObject(Object, [&Binder]<class Type>(Type& typed) {
    for (const TEditorRow<Type>& row : EditorRowsOf<Type>()) {
      std::visit([&](auto field) { Binder.Member(row, typed.*field); }, row.Field);
    }
  });
}

}  // namespace vantu
