#include "gui/ArenaObjectEdit.h"

#include <QApplication>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>

#include "arena/ArenaObjects.h"
#include "definitions/TextConversion.h"
#include "foundations/TextFormat.h"
#include "gui/ArenaObjectEditor.h"
#include "gui/ArenaObjectRows.h"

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

// The type's own members reach the controls their table rows name.
class TOwnMemberControls : public TEditorRowBinder {
public:
  explicit TOwnMemberControls(TControlBinder& controls) : controls_(controls) {}
  void Member(const TEditorRowInfo& info, double& value) override {
    controls_.Real(info.Control, value);
  }
  void Member(const TEditorRowInfo& info, std::int32_t& value) override {
    controls_.Integer(info.Control, value);
  }
  void Member(const TEditorRowInfo& info, bool& value) override {
    controls_.Boolean(info.Control, value);
  }
  void Member(const TEditorRowInfo& info, std::string& value) override {
    controls_.FileName(info.Control, value);
  }

private:
  TControlBinder& controls_;
};

void BindOwn(TArenaObject& object, TControlBinder& binder) {
  TOwnMemberControls controls(binder);
  BindEditorRows(object, controls);
}

// The type's tab is named after its type without the leading T.
QString TypeSheet(const TArenaObject& object) { return QString(object.TypeName()).mid(1); }

// The dialog's tabs are shown and filled; on OK the common members and then the type's own
// are read back.
bool RunOwnEditor(TArenaObject& object, bool withTypeTab) {
  TArenaObjectEditor editor(QApplication::activeWindow());
  editor.HideAllTabs();
  withTypeTab = withTypeTab && editor.ShowTab(TypeSheet(object));
  EditCommonMembers(object, &editor);
  TControlFiller filler(editor);
  if (withTypeTab) BindOwn(object, filler);
  if (editor.exec() != QDialog::Accepted) return false;
  TControlReader reader(editor);
  BindCommon(object, reader);
  if (withTypeTab) BindOwn(object, reader);
  return true;
}

}  // namespace

bool EditCommonMembers(TArenaObject& object, TArenaObjectEditor* editor) {
  if (!editor) return RunOwnEditor(object, false);
  editor->ShowTab("ArenaObject");
  TControlFiller filler(*editor);
  BindCommon(object, filler);
  return false;
}

bool EditArenaObject(TArenaObject& object, TArenaObjectEditor* editor) {
  if (!editor) return RunOwnEditor(object, true);
  if (!editor->ShowTab(TypeSheet(object))) return EditCommonMembers(object, editor);
  TControlFiller filler(*editor);
  BindOwn(object, filler);
  return false;
}

}  // namespace vantu
