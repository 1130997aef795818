#include "gui/ArenaObjectEdit.h"

#include <QApplication>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "arena/ArenaObjects.h"
#include "definitions/TextConversion.h"
#include "foundations/TextFormat.h"
#include "gui/ArenaObjectEditor.h"

namespace vantu {

namespace {

// A walk over (control, member) pairs, once for filling the controls and once for reading them.
class TControlBinder {
public:
  virtual ~TControlBinder() = default;
  virtual void Real(const char* edit, double& member) = 0;
  virtual void Integer(const char* edit, std::int32_t& member) = 0;
  virtual void Boolean(const char* check, bool& member) = 0;
  // Taken as it stands.
  virtual void FileName(const char* edit, std::string& member) = 0;
  // Spaces are dropped on reading.
  virtual void Name(const char* edit, std::string& member) = 0;
  // Kept on reading only when a file of that name exists.
  virtual void ExistingFileName(const char* edit, std::string& member) = 0;
};

class TControlFiller : public TControlBinder {
public:
  explicit TControlFiller(TArenaObjectEditor& editor) : editor_(editor) {}
  void Real(const char* edit, double& member) override { set(edit, FormatFixed(member, 3)); }
  void Integer(const char* edit, std::int32_t& member) override {
    set(edit, std::to_string(member));
  }
  void Boolean(const char* check, bool& member) override { editor_.SetChecked(check, member); }
  void FileName(const char* edit, std::string& member) override { set(edit, member); }
  void Name(const char* edit, std::string& member) override { set(edit, member); }
  void ExistingFileName(const char* edit, std::string& member) override { set(edit, member); }

private:
  void set(const char* edit, const std::string& text) {
    editor_.SetText(edit, QString::fromStdString(text));
  }
  TArenaObjectEditor& editor_;
};

class TControlReader : public TControlBinder {
public:
  explicit TControlReader(const TArenaObjectEditor& editor) : editor_(editor) {}
  void Real(const char* edit, double& member) override { member = TextToReal(text(edit)); }
  void Integer(const char* edit, std::int32_t& member) override {
    member = TextToInteger32(text(edit));
  }
  void Boolean(const char* check, bool& member) override { member = editor_.Checked(check); }
  void FileName(const char* edit, std::string& member) override { member = text(edit); }
  void Name(const char* edit, std::string& member) override {
    member = text(edit);
    std::erase(member, ' ');
  }
  void ExistingFileName(const char* edit, std::string& member) override {
    member = text(edit);
    std::error_code noFile;
    if (!std::filesystem::is_regular_file(member, noFile)) member.clear();
  }

private:
  std::string text(const char* edit) const { return editor_.Text(edit).toStdString(); }
  const TArenaObjectEditor& editor_;
};

void BindCommon(TArenaObject& object, TControlBinder& binder) {
  binder.Name("edtName", object.Name);
  binder.Real("edtPosX", object.Position.Elements(1));
  binder.Real("edtPosY", object.Position.Elements(2));
  binder.Real("edtPosZ", object.Position.Elements(3));
  binder.Real("edtVelX", object.Velocity.Elements(1));
  binder.Real("edtVelY", object.Velocity.Elements(2));
  binder.Real("edtVelZ", object.Velocity.Elements(3));
  binder.Real("edtRotZ", object.Angle);
  binder.Real("edtHeight", object.Height);
  binder.Real("edtMass", object.Mass);
  binder.Integer("edtColorR", object.RGBColor.Elements(1));
  binder.Integer("edtColorG", object.RGBColor.Elements(2));
  binder.Integer("edtColorB", object.RGBColor.Elements(3));
  binder.ExistingFileName("edtTexture", object.Texture);
  binder.Boolean("chkVisible", object.Visible);
}

void BindFloor(TFloor& floor, TControlBinder& binder) {
  binder.Real("edtFloorLength", floor.Length);
  binder.Real("edtFloorWidth", floor.Width);
  binder.Real("edtFloorTextureTileLength", floor.TileLength);
  binder.Real("edtFloorTextureTileWidth", floor.TileWidth);
}

void BindSlab(TSlab& slab, TControlBinder& binder) {
  binder.Real("edtSlabLength", slab.Length);
  binder.Real("edtSlabWidth", slab.Width);
  binder.Real("edtSlabTextureTileLength", slab.TileLength);
  binder.Real("edtSlabTextureTileWidth", slab.TileWidth);
  binder.FileName("edtSlabTopTexture", slab.TopTexture);
  binder.FileName("edtSlabBottomTexture", slab.BottomTexture);
  binder.FileName("edtSlabPosXTexture", slab.PosXTexture);
  binder.FileName("edtSlabNegXTexture", slab.NegXTexture);
  binder.FileName("edtSlabPosYTexture", slab.PosYTexture);
  binder.FileName("edtSlabNegYTexture", slab.NegYTexture);
}

void BindWall(TWall& wall, TControlBinder& binder) {
  binder.Real("edtWallLength", wall.Length);
  binder.Real("edtWallThickness", wall.Thickness);
  binder.Boolean("chkWallTransparent", wall.Transparent);
  binder.FileName("edtWallWallpaperFront", wall.WallPaperFront);
  binder.Boolean("chkWallHasWallpaperFront", wall.HasWallPaperFront);
  binder.FileName("edtWallWallpaperBack", wall.WallPaperBack);
  binder.Boolean("chkWallHasWallpaperBack", wall.HasWallPaperBack);
  binder.Real("edtWallTextureTileLength", wall.TextureTileLength);
  binder.Real("edtWallTextureTileHeight", wall.TextureTileHeight);
}

void BindCornerWall(TCornerWall& wall, TControlBinder& binder) {
  binder.Real("edtCWLengthPart1", wall.LengthPart1);
  binder.Real("edtCWLengthPart2", wall.LengthPart2);
  binder.Real("edtCWThickness", wall.Thickness);
  binder.Boolean("chkCWTransparent", wall.Transparent);
  binder.FileName("edtCWWallpaperFront", wall.WallPaperFront);
  binder.Boolean("chkCWHasWallpaperFront", wall.HasWallPaperFront);
  binder.FileName("edtCWWallpaperBack", wall.WallPaperBack);
  binder.Boolean("chkCWHasWallpaperBack", wall.HasWallPaperBack);
  binder.Real("edtCWTextureTileLength", wall.TextureTileLength);
  binder.Real("edtCWTextureTileHeight", wall.TextureTileHeight);
}

void BindTeeWall(TTeeWall& wall, TControlBinder& binder) {
  binder.Real("edtTWLengthPart1", wall.LengthPart1);
  binder.Real("edtTWLengthPart2", wall.LengthPart2);
  binder.Real("edtTWLengthPart3", wall.LengthPart3);
  binder.Real("edtTWThickness", wall.Thickness);
  binder.Boolean("chkTWTransparent", wall.Transparent);
  binder.FileName("edtTWWallpaperRoom1", wall.WallPaperRoom1);
  binder.Boolean("chkTWHasWallpaperRoom1", wall.HasWallPaperRoom1);
  binder.FileName("edtTWWallpaperRoom2", wall.WallPaperRoom2);
  binder.Boolean("chkTWHasWallpaperRoom2", wall.HasWallPaperRoom2);
  binder.FileName("edtTWWallpaperRoom3", wall.WallPaperRoom3);
  binder.Boolean("chkTWHasWallpaperRoom3", wall.HasWallPaperRoom3);
  binder.Real("edtTWTextureTileLength", wall.TextureTileLength);
  binder.Real("edtTWTextureTileHeight", wall.TextureTileHeight);
}

void BindDoorWay(TDoorWay& door, TControlBinder& binder) {
  binder.Real("edtDWWidth", door.Width);
  binder.Real("edtDWThickness", door.Thickness);
  binder.Real("edtDWOpeningHeight", door.OpeningHeight);
  binder.Real("edtDWOuterEdgeWidth", door.OuterEdgeWidth);
  binder.Real("edtDWOuterEdgeThickness", door.OuterEdgeThickness);
  binder.FileName("edtDWWallpaperFront", door.WallPaperFront);
  binder.Boolean("chkDWHasWallpaperFront", door.HasWallPaperFront);
  binder.FileName("edtDWWallpaperBack", door.WallPaperBack);
  binder.Boolean("chkDWHasWallpaperBack", door.HasWallPaperBack);
  binder.Real("edtDWTextureTileLength", door.TextureTileLength);
  binder.Real("edtDWTextureTileHeight", door.TextureTileHeight);
  binder.Boolean("chkDWHasDoor", door.HasDoor);
  binder.Real("edtDWDoorThickness", door.DoorThickness);
}

void BindBookShelf(TBookShelf& shelf, TControlBinder& binder) {
  binder.Real("edtBSWidth", shelf.Width);
  binder.Real("edtBSDepth", shelf.Depth);
  binder.Integer("edtBSNumberOfShelves", shelf.NumberOfShelves);
  binder.Boolean("chkBSHasSurfaces", shelf.HasSurfaces);
  binder.Real("edtBSBarThickness", shelf.BarThickness);
  binder.Boolean("chkBSHasBottomVerticalPlate", shelf.HasBottomVerticalPlate);
  binder.Real("edtBSBottomVerticalPlateIndentation", shelf.BottomVerticalPlateIndentation);
  binder.Real("edtBSBottomVerticalPlateHeight", shelf.BottomVerticalPlateHeight);
  binder.Real("edtBSMaterialThickness", shelf.MaterialThickness);
}

void BindGridShelf(TGridShelf& shelf, TControlBinder& binder) {
  binder.Real("edtGSLength", shelf.Length);
  binder.Real("edtGSDepth", shelf.Depth);
  binder.Real("edtGSMaterialThickness", shelf.MaterialThickness);
  binder.Real("edtGSShelfThickness", shelf.ShelfThickness);
  binder.Integer("edtGSNumberOfHorizontalCells", shelf.NumberOfHorizontalCells);
  binder.Integer("edtGSNumberOfVerticalCells", shelf.NumberOfVerticalCells);
}

void BindIRBeacon(TIRBeacon& beacon, TControlBinder& binder) {
  binder.Integer("edtIRBeaconID", beacon.BeaconID);
  binder.Boolean("chkIRBeaconActive", beacon.Active);
  binder.Real("edtIRBeaconRange", beacon.Range);
  binder.Real("edtIRBeaconMinimumSignal", beacon.MinimumSignal);
  binder.Real("edtIRBeaconMaximumSignal", beacon.MaximumSignal);
}

using TBinding = void (*)(TArenaObject&, TControlBinder&);

// TypeName() names the object's class, so the cast is to the object's own type.
template <class T, void (*Bind)(T&, TControlBinder&)>
void BindAs(TArenaObject& object, TControlBinder& binder) {
  Bind(static_cast<T&>(object), binder);
}

struct TTypeTab {
  const char* TypeName;
  const char* Sheet;
  TBinding Bind;
};

constexpr TTypeTab TypeTabs[] = {
    {"TFloor", "Floor", BindAs<TFloor, BindFloor>},
    {"TSlab", "Slab", BindAs<TSlab, BindSlab>},
    {"TWall", "Wall", BindAs<TWall, BindWall>},
    {"TCornerWall", "CornerWall", BindAs<TCornerWall, BindCornerWall>},
    {"TTeeWall", "TeeWall", BindAs<TTeeWall, BindTeeWall>},
    {"TDoorWay", "DoorWay", BindAs<TDoorWay, BindDoorWay>},
    {"TBookShelf", "BookShelf", BindAs<TBookShelf, BindBookShelf>},
    {"TGridShelf", "GridShelf", BindAs<TGridShelf, BindGridShelf>},
    {"TIRBeacon", "IRBeacon", BindAs<TIRBeacon, BindIRBeacon>},
};

const TTypeTab* TypeTabOf(const TArenaObject& object) {
  for (const TTypeTab& tab : TypeTabs) {
    if (std::string_view(object.TypeName()) == tab.TypeName) return &tab;
  }
  return nullptr;
}

// The dialog's tabs are shown and filled; on OK the common members and then the type's own
// are read back.
bool RunOwnEditor(TArenaObject& object, const TTypeTab* typeTab) {
  TArenaObjectEditor editor(QApplication::activeWindow());
  editor.HideAllTabs();
  if (typeTab) editor.ShowTab(typeTab->Sheet);
  EditCommonMembers(object, &editor);
  TControlFiller filler(editor);
  if (typeTab) typeTab->Bind(object, filler);
  if (editor.exec() != QDialog::Accepted) return false;
  TControlReader reader(editor);
  BindCommon(object, reader);
  if (typeTab) typeTab->Bind(object, reader);
  return true;
}

}  // namespace

bool EditCommonMembers(TArenaObject& object, TArenaObjectEditor* editor) {
  if (!editor) return RunOwnEditor(object, nullptr);
  editor->ShowTab("ArenaObject");
  TControlFiller filler(*editor);
  BindCommon(object, filler);
  return false;
}

bool EditArenaObject(TArenaObject& object, TArenaObjectEditor* editor) {
  const TTypeTab* typeTab = TypeTabOf(object);
  if (!editor) return RunOwnEditor(object, typeTab);
  if (!typeTab) return EditCommonMembers(object, editor);
  editor->ShowTab(typeTab->Sheet);
  TControlFiller filler(*editor);
  typeTab->Bind(object, filler);
  return false;
}

}  // namespace vantu
