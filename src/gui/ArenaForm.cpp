#include "gui/ArenaForm.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "agent/Robot.h"
#include "agent/SensorLayout.h"
#include "arena/Arena.h"
#include "arena/ArenaEditing.h"
#include "arena/ArenaObjects.h"
#include "gui/ArenaObjectEdit.h"
#include "gui/ArenaPlanView.h"

namespace vantu {
namespace {

QPushButton* Button(const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QString ListText(const TArenaObject& object) {
  return QString::fromStdString(object.Name) + "  (" + object.TypeName() + ")";
}

}  // namespace

TArenaForm::TArenaForm(QWidget* parent)
    : QMainWindow(parent), arena_(std::make_unique<TArena>()), planView_(new TArenaPlanView) {
  setObjectName("ArenaForm");
  // A window of its own, closed with its owner.
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  createMenus();
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(planView_);
  splitter->addWidget(createObjectPanel());
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);
  planView_->ObjectPicked = [this](int index) { Select(index); };
  planView_->ObjectMoved = [this] { markChanged(); };
  showArena();
  resize(900, 600);
}

TArenaForm::~TArenaForm() = default;

void TArenaForm::createMenus() {
  QMenu* menu = menuBar()->addMenu("Arena");
  menu->setObjectName("ArenaMenu");
  const auto add = [&](const char* caption, const char* name, auto handler) {
    QAction* action = menu->addAction(caption, this, handler);
    action->setObjectName(name);
    return action;
  };
  add("Save", "SaveArena", [this] { Save(); })->setShortcut(QKeySequence::Save);
  add("Save As...", "SaveArenaAs", [this] { SaveAs(); });
  add("Use in evolution", "UseInEvolution", [this] { UseInEvolution(); });
  add("Show robot...", "ShowRobot", [this] {
    const QString file = ChooseRobotFile();
    if (!file.isEmpty()) ShowRobotFile(file);
  });
  add("Hide robot", "HideRobot", [this] { ShowRobotFile({}); });
  menu->addSeparator();
  add("Close", "CloseArena", [this] { close(); });
}

QWidget* TArenaForm::createObjectPanel() {
  auto* panel = new QWidget;
  objectList_ = new QListWidget;
  objectList_->setObjectName("ObjectList");
  connect(objectList_, &QListWidget::currentRowChanged, this,
          [this](int row) { planView_->SetSelected(row + 1); });
  connect(objectList_, &QListWidget::itemDoubleClicked, this, [this] { EditSelected(); });

  auto* addButton = new QToolButton;
  addButton->setObjectName("AddButton");
  addButton->setText("Add");
  addButton->setPopupMode(QToolButton::InstantPopup);
  auto* types = new QMenu(addButton);
  types->setObjectName("AddMenu");
  for (const std::string& type : ArenaObjectTypeNames()) {
    const QString name = QString::fromStdString(type);
    types->addAction(name.mid(1), this, [this, name] { AddObject(name); })->setObjectName(name);
  }
  addButton->setMenu(types);
  QPushButton* editButton = Button("EditButton", "Edit...");
  QPushButton* deleteButton = Button("DeleteButton", "Delete");
  connect(editButton, &QPushButton::clicked, this, [this] { EditSelected(); });
  connect(deleteButton, &QPushButton::clicked, this, [this] { DeleteSelected(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(addButton);
  buttons->addWidget(editButton);
  buttons->addWidget(deleteButton);
  auto* column = new QVBoxLayout(panel);
  column->addWidget(objectList_, 1);
  column->addLayout(buttons);
  return panel;
}

void TArenaForm::OpenFile(const QString& fileName) {
  arena_ = TArena::LoadFromFile(fileName.toStdString());
  fileName_ = fileName;
  changed_ = false;
  showArena();
}

void TArenaForm::showArena() {
  planView_->SetArena(arena_.get());
  refreshList();
  updateTitle();
}

void TArenaForm::refreshList() {
  const int row = objectList_->currentRow();
  objectList_->clear();
  for (int i = 1; i <= arena_->GetNumberOfObjects(); ++i) {
    objectList_->addItem(ListText(arena_->GetObject(i)));
  }
  objectList_->setCurrentRow(std::min(row, objectList_->count() - 1));
  planView_->ArenaChanged();
}

int TArenaForm::Selected() const { return objectList_->currentRow() + 1; }

void TArenaForm::Select(int index) { objectList_->setCurrentRow(index - 1); }

void TArenaForm::markChanged() {
  changed_ = true;
  updateTitle();
}

void TArenaForm::updateTitle() {
  const QString name = fileName_.isEmpty() ? "New arena" : QFileInfo(fileName_).fileName();
  setWindowTitle("Arena: " + name + "[*]");
  setWindowModified(changed_);
}

void TArenaForm::AddObject(const QString& typeName) {
  // Where the middle of the drawing is, so that the new object is in sight.
  const QPointF middle = planView_->ToFloor(QRectF(planView_->rect()).center());
  const int index = AddNewObject(*arena_, typeName.toStdString(), middle.x(), middle.y());
  if (index == 0) return;
  refreshList();
  Select(index);
  markChanged();
}

void TArenaForm::EditSelected() {
  const int index = Selected();
  if (index < 1) return;
  TArenaObject& object = arena_->GetObject(index);
  try {
    if (!EditArenaObject(object, nullptr)) return;
  } catch (const std::exception& error) {
    // The members read before the faulty box have their new values.
    ShowError(QString::fromUtf8(error.what()));
  }
  object.GenerateShapes();
  refreshList();
  markChanged();
}

void TArenaForm::DeleteSelected() {
  const int index = Selected();
  if (index < 1) return;
  arena_->RemoveObject(index);
  refreshList();
  markChanged();
}

bool TArenaForm::Save() { return fileName_.isEmpty() ? SaveAs() : saveTo(fileName_); }

bool TArenaForm::SaveAs() {
  const QString chosen = ChooseSaveFile(fileName_);
  return !chosen.isEmpty() && saveTo(chosen);
}

bool TArenaForm::saveTo(const QString& fileName) {
  try {
    arena_->SaveToFile(fileName.toStdString());
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
    return false;
  }
  fileName_ = fileName;
  changed_ = false;
  updateTitle();
  return true;
}

void TArenaForm::UseInEvolution() {
  if ((changed_ || fileName_.isEmpty()) && !Save()) return;
  if (UseInEvolutionRequested) UseInEvolutionRequested(fileName_);
}

void TArenaForm::closeEvent(QCloseEvent* event) {
  if (changed_) {
    switch (AskSaveChanges()) {
      case TChangesChoice::Save:
        if (Save()) break;
        [[fallthrough]];
      case TChangesChoice::Stay:
        event->ignore();
        return;
      case TChangesChoice::Discard:
        break;
    }
  }
  event->accept();
}

void TArenaForm::ShowRobotFile(const QString& robotFileName) {
  if (robotFileName.isEmpty()) {
    planView_->ShowRobot(std::nullopt);
    return;
  }
  try {
    const auto robot = TRobot::Create();
    robot->LoadFromFile(robotFileName.toStdString());
    const TVector& start = robot->Body->InitialPosition;
    planView_->ShowRobot(SensorLayoutOf(*robot), start.Elements(1), start.Elements(2));
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
}

QString TArenaForm::ChooseRobotFile() {
  return QFileDialog::getOpenFileName(this, "Show robot", QString(),
                                      "Robot files (*.txt);;All files (*)");
}

QString TArenaForm::ChooseSaveFile(const QString& startFile) {
  return QFileDialog::getSaveFileName(this, "Save arena", startFile,
                                      "Arena files (*.txt);;All files (*)");
}

TArenaForm::TChangesChoice TArenaForm::AskSaveChanges() {
  const QMessageBox::StandardButton answer = QMessageBox::question(
      this, windowTitle(), "The arena has changed. Save the changes before closing?",
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return TChangesChoice::Save;
  if (answer == QMessageBox::Discard) return TChangesChoice::Discard;
  return TChangesChoice::Stay;
}

void TArenaForm::ShowError(const QString& message) {
  QMessageBox::critical(this, windowTitle(), message);
}

}  // namespace vantu
