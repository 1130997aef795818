#include "gui/ArenaObjectEditor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/ArenaObjects.h"
#include "gui/ArenaObjectRows.h"

namespace vantu {

namespace {

// One line of a tab: a caption, up to three edit boxes side by side, then a check box or a
// unit. A check box without edit boxes carries the caption itself; headings label the columns.
struct TControlRow {
  TControlRow() = default;
  TControlRow(const char* caption, std::vector<const char*> edits, const char* check = nullptr,
              const char* note = nullptr, std::vector<const char*> headings = {})
      : Caption(caption),
        Edits(std::move(edits)),
        Check(check),
        Note(note),
        Headings(std::move(headings)) {}

  const char* Caption = "";
  std::vector<const char*> Edits;
  const char* Check = nullptr;
  const char* Note = nullptr;
  std::vector<const char*> Headings;
};

struct TSheet {
  const char* Name;
  const char* Caption;
  std::vector<TControlRow> Rows;
};

TControlRow Check(const char* caption, const char* name) { return {caption, {}, name}; }
TControlRow Headings(std::vector<const char*> headings) {
  return {"", {}, nullptr, nullptr, headings};
}

TSheet CommonSheet() {
  return {"ArenaObject",
          "Common",
          {{"Name", {"edtName"}},
           Headings({"X", "Y", "Z"}),
           {"Position", {"edtPosX", "edtPosY", "edtPosZ"}},
           {"Velocity", {"edtVelX", "edtVelY", "edtVelZ"}},
           {"Rotation", {"edtRotZ"}, nullptr, "[degrees]"},
           {"Height", {"edtHeight"}},
           {"Mass", {"edtMass"}},
           Headings({"R", "G", "B"}),
           {"Color", {"edtColorR", "edtColorG", "edtColorB"}, nullptr, "[0,255]"},
           {"Texture", {"edtTexture"}},
           Check("Visible", "chkVisible")}};
}

// A type's rows, collected from its member table: each line's boxes in table order, a check box
// beside them or, alone on its line, carrying the caption.
class TSheetRowCollector : public TEditorRowBinder {
public:
  void Member(const TEditorRowInfo& info, double&) override { addBox(info); }
  void Member(const TEditorRowInfo& info, std::int32_t&) override { addBox(info); }
  void Member(const TEditorRowInfo& info, std::string&) override { addBox(info); }
  void Member(const TEditorRowInfo& info, bool&) override {
    TControlRow& row = lines_[info.Line];
    row.Check = info.Control;
    if (info.Label) row.Caption = info.Label;
  }

  std::vector<TControlRow> Rows() const {
    std::vector<TControlRow> rows;
    for (const auto& [line, row] : lines_) rows.push_back(row);
    return rows;
  }

private:
  void addBox(const TEditorRowInfo& info) {
    TControlRow& row = lines_[info.Line];
    row.Caption = info.Label;
    row.Edits.push_back(info.Control);
  }

  std::map<int, TControlRow> lines_;
};

// A type's tab is named after its type without the leading T.
TSheet TypeSheet(const char* typeName) {
  TSheetRowCollector collector;
  BindEditorRows(*CreateArenaObject(typeName), collector);
  return {typeName + 1, typeName + 1, collector.Rows()};
}

const std::vector<TSheet>& Sheets() {
  static const std::vector<TSheet> sheets = [] {
    std::vector<TSheet> all{CommonSheet()};
    ForEachArenaObjectType([&all]<class Type>() { all.push_back(TypeSheet(Type::FileTypeName)); });
    return all;
  }();
  return sheets;
}

void AddRow(QGridLayout& grid, int line, const TControlRow& row) {
  const bool checkCarriesCaption = row.Check && row.Edits.empty();
  if (!checkCarriesCaption) grid.addWidget(new QLabel(row.Caption), line, 0);
  for (int i = 0; i < static_cast<int>(row.Headings.size()); ++i) {
    grid.addWidget(new QLabel(row.Headings[static_cast<std::size_t>(i)]), line, 1 + i,
                   Qt::AlignHCenter);
  }
  const int editCount = static_cast<int>(row.Edits.size());
  for (int i = 0; i < editCount; ++i) {
    auto* edit = new QLineEdit;
    edit->setObjectName(row.Edits[static_cast<std::size_t>(i)]);
    // A single box takes the width of three.
    grid.addWidget(edit, line, 1 + i, 1, editCount == 1 ? 3 : 1);
  }
  if (row.Check) {
    auto* check = new QCheckBox(checkCarriesCaption ? row.Caption : "");
    check->setObjectName(row.Check);
    grid.addWidget(check, line, checkCarriesCaption ? 0 : 4, 1, checkCarriesCaption ? 4 : 1);
  }
  if (row.Note) grid.addWidget(new QLabel(row.Note), line, 4);
}

QWidget* CreateSheet(const TSheet& sheet) {
  auto* page = new QWidget;
  page->setObjectName(sheet.Name);
  auto* grid = new QGridLayout(page);
  int line = 0;
  for (const TControlRow& row : sheet.Rows) AddRow(*grid, line++, row);
  grid->setRowStretch(line, 1);
  return page;
}

template <class Control>
Control& Find(const QObject& owner, const char* name) {
  auto* control = owner.findChild<Control*>(name);
  if (!control) throw std::logic_error(std::string("The editor has no control ") + name);
  return *control;
}

}  // namespace

TArenaObjectEditor::TArenaObjectEditor(QWidget* parent)
    : QDialog(parent), pageControl_(new QTabWidget(this)) {
  setObjectName("ArenaObjectEditor");
  setWindowTitle("Arena object properties");
  pageControl_->setObjectName("PageControl");
  for (const TSheet& sheet : Sheets()) {
    QWidget* page = CreateSheet(sheet);
    pageControl_->addTab(page, sheet.Caption);
    // Spaces are refused in the name and in every box of a type's own tab.
    const bool filtered = sheet.Name != std::string_view("ArenaObject");
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
      if (filtered || edit->objectName() == "edtName") edit->installEventFilter(this);
    }
  }
  auto* visible = &Find<QCheckBox>(*this, "chkVisible");
  visible->setChecked(true);
  visible->setEnabled(false);
  Find<QLineEdit>(*this, "edtBSBarThickness").setEnabled(false);

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("btnCancel");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pageControl_);
  layout->addWidget(buttons);
  resize(333, 469);
}

void TArenaObjectEditor::HideAllTabs() {
  for (int i = 0; i < pageControl_->count(); ++i) pageControl_->setTabVisible(i, false);
}

bool TArenaObjectEditor::ShowTab(const QString& name) {
  for (int i = 0; i < pageControl_->count(); ++i) {
    if (pageControl_->widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0) {
      pageControl_->setTabVisible(i, true);
      return true;
    }
  }
  return false;
}

QString TArenaObjectEditor::Text(const char* editName) const {
  return Find<QLineEdit>(*this, editName).text();
}

void TArenaObjectEditor::SetText(const char* editName, const QString& text) {
  Find<QLineEdit>(*this, editName).setText(text);
}

bool TArenaObjectEditor::Checked(const char* checkName) const {
  return Find<QCheckBox>(*this, checkName).isChecked();
}

void TArenaObjectEditor::SetChecked(const char* checkName, bool checked) {
  Find<QCheckBox>(*this, checkName).setChecked(checked);
}

void TArenaObjectEditor::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TArenaObjectEditor::FormShow() {
  for (int i = 0; i < pageControl_->count(); ++i) {
    if (pageControl_->isTabVisible(i)) {
      pageControl_->setCurrentIndex(i);
      return;
    }
  }
}

bool TArenaObjectEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == " ") {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vantu
