#include "gui/ArenaForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaEditing.h"
#include "arena/ArenaObjects.h"
#include "arena/ObjectFootprint.h"
#include "gui/ArenaFogBox.h"
#include "gui/ArenaPlanView.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

const QString SampleArena = VANTU_TEST_DATA "/arena/every_type.txt";

// The arena window with its questions to the user answered by the test.
class TScriptedArenaForm : public TArenaForm {
public:
  QString FileToSave;
  QString RobotToShow;
  QStringList RobotStarts;  // where each "Show robot..." dialog opened
  TChangesChoice Choice = TChangesChoice::Stay;
  int Questions = 0;
  QString LastQuestion;
  QStringList Errors;

protected:
  QString ChooseSaveFile(const QString&, QString* filter) override {
    *filter = "Arena files (*.txt)";
    return FileToSave;
  }
  QString ChooseRobotFile(const QString& start) override {
    RobotStarts << start;
    return RobotToShow;
  }
  TChangesChoice AskSaveChanges(const QString& question) override {
    ++Questions;
    LastQuestion = question;
    return Choice;
  }
  void ShowError(const QString& message) override { Errors << message; }
};

std::vector<std::string> Written(const TArena& arena) {
  std::vector<std::string> lines;
  arena.WriteToStrings(lines);
  return lines;
}

QListWidget& ObjectList(const QWidget& form) { return *form.findChild<QListWidget*>("ObjectList"); }

// Answers the next modal dialog: sets edit boxes, then clicks a button.
void AnswerDialog(std::vector<std::pair<const char*, QString>> boxes, const char* button) {
  QTimer::singleShot(0, [boxes = std::move(boxes), button] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    for (const auto& [name, text] : boxes) dialog->findChild<QLineEdit*>(name)->setText(text);
    dialog->findChild<QPushButton*>(button)->click();
  });
}

std::string TextOf(const QString& file) {
  std::ifstream in(file.toStdString());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

QString InFolder(const TempDirectory& folder, const char* name) {
  return QString::fromStdString((folder.Path() / name).string());
}

int FirstOfType(const TArena& arena, const char* typeName) {
  for (int i = 1; i <= arena.GetNumberOfObjects(); ++i) {
    if (QString(arena.GetObject(i).TypeName()) == typeName) return i;
  }
  return 0;
}

QPointF MiddleOf(const TArenaObject& object) {
  const TFloorRectangle footprint = Footprint(object);
  return {(footprint.Left + footprint.Right) / 2, (footprint.Bottom + footprint.Top) / 2};
}

void Drag(QWidget& view, QPoint from, QPoint to) {
  QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(&view, to);
  QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
}

QCheckBox& FogCheck(const TArenaForm& form) { return *form.findChild<QCheckBox*>("FogCheck"); }
QDoubleSpinBox& FogDistance(const TArenaForm& form, const char* name) {
  return *form.findChild<QDoubleSpinBox*>(name);
}

}  // namespace

class ArenaFormTest : public QObject {
  Q_OBJECT

private slots:
  void aNewArenaTakesObjectsOfEveryTypeAndLosesTheDeletedOne() {
    TScriptedArenaForm form;
    QCOMPARE(form.windowTitle(), "Arena: New arena[*]");
    QMenu* add = form.findChild<QMenu*>("AddMenu");
    QStringList captions;
    for (QAction* type : add->actions()) {
      captions << type->text();
      type->trigger();
    }
    QCOMPARE(captions, QStringList({"Floor", "Slab", "Wall", "CornerWall", "TeeWall", "DoorWay",
                                    "BookShelf", "GridShelf", "IRBeacon"}));
    QCOMPARE(ObjectList(form).count(), 9);
    QCOMPARE(ObjectList(form).item(1)->text(), "Slab1  (TSlab)");
    QVERIFY(form.Changed());
    QVERIFY(form.isWindowModified());
    form.Select(2);
    QCOMPARE(form.PlanView().Selected(), 2);
    form.findChild<QPushButton*>("DeleteButton")->click();
    QCOMPARE(form.Arena().GetNumberOfObjects(), 8);
    QCOMPARE(form.Arena().GetObject(2).Name, "Wall1");
  }

  void editOpensTheObjectEditorAndTheFacesFollow() {
    TScriptedArenaForm form;
    form.AddObject("TWall");
    const auto& wall = dynamic_cast<const TWall&>(form.Arena().GetObject(1));
    const int faces = wall.Shapes.Count();
    AnswerDialog({{"edtWallLength", "4.000"}}, "btnOK");
    form.findChild<QPushButton*>("EditButton")->click();
    QCOMPARE(wall.Length, 4.0);
    QCOMPARE(wall.Shapes.Count(), faces);
    // The far end of the wall moved with its length.
    double farthest = -1e9;
    for (int i = 1; i <= wall.Shapes.Count(); ++i) {
      const auto& face = dynamic_cast<const TRectangularShape&>(wall.Shapes.GetShape(i));
      for (int k = 1; k <= 4; ++k) farthest = std::max(farthest, face.GetPoint(k).Elements(1));
    }
    QCOMPARE(farthest, wall.Position.Elements(1) + 4.0);

    AnswerDialog({{"edtWallLength", "long"}}, "btnOK");
    form.EditSelected();
    QCOMPARE(form.Errors.size(), 1);
    QVERIFY(form.Errors[0].contains("long"));
  }

  // A robot file's robot is drawn on the arena at its start, laser rays and all; a file that
  // cannot be read is shown as an error and draws nothing. The dialog opens beside the arena
  // file, then at the robot file chosen last.
  void aRobotFileIsShownOnTheArenaAtItsStart() {
    TScriptedArenaForm form;
    form.OpenFile(SampleArena);
    form.resize(900, 600);
    const QImage before = form.PlanView().grab().toImage();
    QAction& showRobot = *form.findChild<QAction*>("ShowRobot");
    form.RobotToShow = VANTU_TEST_DATA "/../../examples/robots/Explorer.txt";
    showRobot.trigger();
    QVERIFY(form.Errors.isEmpty());
    QVERIFY(form.PlanView().ShowsRobot());
    QVERIFY(form.PlanView().grab().toImage() != before);
    form.findChild<QAction*>("HideRobot")->trigger();
    QVERIFY(!form.PlanView().ShowsRobot());
    form.RobotToShow.clear();
    showRobot.trigger();  // cancelled
    QVERIFY(!form.PlanView().ShowsRobot());
    QCOMPARE(form.RobotStarts, QStringList({QFileInfo(SampleArena).absolutePath(), VANTU_TEST_DATA
                                            "/../../examples/robots/Explorer.txt"}));
    form.ShowRobotFile("no-such-robot.txt");
    QCOMPARE(form.Errors.size(), 1);
    QVERIFY(!form.PlanView().ShowsRobot());
  }

  void draggingAnObjectMovesIt() {
    TScriptedArenaForm form;
    form.OpenFile(SampleArena);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TArenaPlanView& plan = form.PlanView();
    const int beacon = FirstOfType(form.Arena(), "TIRBeacon");
    QVERIFY(beacon > 0);
    const TArenaObject& object = form.Arena().GetObject(beacon);
    const double startX = object.Position.Elements(1);
    const double startY = object.Position.Elements(2);
    const QPoint from = plan.ToView(startX, startY).toPoint();
    const QPoint to = from + QPoint(30, 0);
    Drag(plan, from, to);
    QCOMPARE(form.Selected(), beacon);
    const QPointF moved = plan.ToFloor(to) - plan.ToFloor(from);
    QVERIFY(std::abs(object.Position.Elements(1) - (startX + moved.x())) < 0.002);
    QVERIFY(std::abs(object.Position.Elements(2) - startY) < 0.002);
    QVERIFY(form.Changed());
  }

  // Reading the saved file gives the same arena, fog included.
  void saveAsWritesAFileThatReadsBackTheSame() {
    TempDirectory folder;
    TScriptedArenaForm form;
    form.OpenFile(SampleArena);
    form.Select(1);
    form.findChild<QMenu*>("AddMenu")->actions().at(1)->trigger();
    form.FileToSave = QString::fromStdString((folder.Path() / "copy.txt").string());
    QVERIFY(form.SaveAs());
    QVERIFY(!form.Changed());
    QCOMPARE(form.windowTitle(), "Arena: copy.txt[*]");
    const auto copy = TArena::LoadFromFile(form.FileToSave.toStdString());
    QCOMPARE(Written(*copy), Written(form.Arena()));
    QVERIFY(copy->Ambience() != nullptr);
    QVERIFY(copy->Ambience()->Fog);
    QCOMPARE(copy->Ambience()->FogEnd, 12.75);

    // A name typed without the extension gets the arena files' one.
    form.FileToSave = QString::fromStdString((folder.Path() / "Fog").string());
    QVERIFY(form.SaveAs());
    QCOMPARE(form.windowTitle(), "Arena: Fog.txt[*]");
    QVERIFY(std::filesystem::exists(folder.Path() / "Fog.txt"));

    form.FileToSave = QString::fromStdString((folder.Path() / "missing" / "x.txt").string());
    form.AddObject("TFloor");
    QVERIFY(!form.SaveAs());
    QCOMPARE(form.Errors.size(), 1);
    QVERIFY(form.Changed());
  }

  void closingAChangedArenaAsksFirst() {
    TempDirectory folder;
    const struct {
      TArenaForm::TChangesChoice Choice;
      bool Closes;
      bool Saved;
    } cases[] = {{TArenaForm::TChangesChoice::Stay, false, false},
                 {TArenaForm::TChangesChoice::Discard, true, false},
                 {TArenaForm::TChangesChoice::Save, true, true}};
    for (const auto& c : cases) {
      auto* form = new TScriptedArenaForm;
      QPointer<TScriptedArenaForm> alive(form);
      form->FileToSave = QString::fromStdString((folder.Path() / "closed.txt").string());
      std::filesystem::remove(form->FileToSave.toStdString());
      form->show();
      form->AddObject("TWall");
      form->Choice = c.Choice;
      form->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCOMPARE(alive.isNull(), c.Closes);
      QCOMPARE(std::filesystem::exists(form->FileToSave.toStdString()), c.Saved);
      if (!c.Closes) {
        QCOMPARE(form->Questions, 1);
        delete form;
      }
    }
    auto* unchanged = new TScriptedArenaForm;
    unchanged->show();
    QPointer<TScriptedArenaForm> alive(unchanged);
    unchanged->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive.isNull());
  }

  // The fog shows and changes in the window and is saved as the arena file's ambience block;
  // an arena without one gains it only when the fog is turned on.
  void theFogIsEditedAndSavedWithTheArena() {
    TempDirectory folder;
    TScriptedArenaForm form;
    QCheckBox& fog = FogCheck(form);
    QDoubleSpinBox& start = FogDistance(form, "FogStart");
    QDoubleSpinBox& end = FogDistance(form, "FogEnd");
    QVERIFY(!fog.isChecked());
    QVERIFY(!start.isEnabled());
    form.AddObject("TWall");
    form.FileToSave = InFolder(folder, "plain.txt");
    QVERIFY(form.Save());
    QVERIFY(TArena::LoadFromFile(form.FileToSave.toStdString())->Ambience() == nullptr);

    fog.click();
    QVERIFY(start.isEnabled());
    form.UndoStack().undo();
    QVERIFY(form.Arena().Ambience() == nullptr);
    QVERIFY(!fog.isChecked());
    form.UndoStack().redo();
    QVERIFY(fog.isChecked());
    end.setValue(9.5);
    form.FileToSave = InFolder(folder, "foggy.txt");
    QVERIFY(form.SaveAs());
    const auto foggy = TArena::LoadFromFile(form.FileToSave.toStdString());
    QVERIFY(foggy->Ambience() != nullptr);
    QVERIFY(foggy->Ambience()->Fog);
    QCOMPARE(foggy->Ambience()->FogStart, TArenaFogBox::NewFogStart);
    QCOMPARE(foggy->Ambience()->FogEnd, 9.5);
    QCOMPARE(Written(*foggy), Written(form.Arena()));

    form.OpenFile(SampleArena);
    QVERIFY(fog.isChecked());
    QCOMPARE(start.value(), 2.5);
    QCOMPARE(end.value(), 12.75);
    start.setValue(3.25);
    fog.click();
    QVERIFY(!end.isEnabled());
    form.FileToSave = InFolder(folder, "copy.txt");
    QVERIFY(form.SaveAs());
    const auto copy = TArena::LoadFromFile(form.FileToSave.toStdString());
    QVERIFY(!copy->Ambience()->Fog);
    QCOMPARE(copy->Ambience()->FogStart, 3.25);
    QCOMPARE(copy->Ambience()->FogEnd, 12.75);
    QCOMPARE(copy->Ambience()->FogColor, 0xFFFF00);
    QCOMPARE(Written(*copy), Written(form.Arena()));
  }

  // Every kind of change is undone with Ctrl+Z and made again with Ctrl+Shift+Z, one step at a
  // time; back at the file's arena the window counts as unchanged.
  void everyChangeIsUndoneAndRedoneStepByStep() {
    TScriptedArenaForm form;
    form.OpenFile(SampleArena);
    form.resize(900, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    std::vector<std::vector<std::string>> states{Written(form.Arena())};
    QStringList texts;
    const auto made = [&] {
      states.push_back(Written(form.Arena()));
      texts << form.UndoStack().undoText();
    };
    form.AddObject("TWall");
    made();
    AnswerDialog({{"edtWallLength", "3.000"}}, "btnOK");
    form.EditSelected();
    made();
    AnswerDialog({}, "btnOK");  // unchanged: nothing to undo
    form.EditSelected();
    const TArenaObject& beacon = form.Arena().GetObject(FirstOfType(form.Arena(), "TIRBeacon"));
    const QPoint from =
        form.PlanView().ToView(beacon.Position.Elements(1), beacon.Position.Elements(2)).toPoint();
    Drag(form.PlanView(), from, from + QPoint(30, 10));
    made();
    form.Select(1);
    form.findChild<QPushButton*>("DeleteButton")->click();
    made();
    FogDistance(form, "FogEnd").setValue(30.0);
    made();
    FogCheck(form).click();
    made();
    QCOMPARE(texts, QStringList({"Add Wall2", "Edit Wall2", "Move Beacon1", "Delete Floor1",
                                 "Fog end", "Fog off"}));
    QCOMPARE(form.findChild<QAction*>("Undo")->text(), "Undo Fog off");

    // The editor's dialogs took the focus; shortcuts reach the active window only.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget& list = ObjectList(form);
    for (std::size_t k = states.size() - 1; k > 0; --k) {
      QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(Written(form.Arena()), states[k - 1]);
      QVERIFY(form.isWindowModified() == (k > 1));
    }
    QVERIFY(!form.Changed());
    QVERIFY(FogCheck(form).isChecked());
    QCOMPARE(FogDistance(form, "FogEnd").value(), 12.75);
    for (std::size_t k = 1; k < states.size(); ++k) {
      QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(Written(form.Arena()), states[k]);
    }
    QVERIFY(form.Changed());
    QVERIFY(!FogCheck(form).isChecked());
    QCOMPARE(ObjectList(form).count(), form.Arena().GetNumberOfObjects());

    QVERIFY(form.findChild<QAction*>("Redo")->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    // Another file starts a history of its own.
    form.OpenFile(SampleArena);
    QVERIFY(!form.UndoStack().canUndo());
    QVERIFY(!form.isWindowModified());
  }

  // New objects land in the middle of what the drawing shows, each beside the one before, in
  // their type's colour.
  void newObjectsLandInTheMiddleOfTheDrawingInTheirTypesColour() {
    TScriptedArenaForm form;
    form.OpenFile(SampleArena);
    form.resize(900, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const TArenaPlanView& plan = form.PlanView();
    const QPointF middle = plan.ToFloor(QRectF(plan.rect()).center());
    const double pixel =
        plan.ToFloor(QRectF(plan.rect()).center() + QPointF(1, 0)).x() - middle.x();
    const int count = form.Arena().GetNumberOfObjects();
    for (int k = 0; k < 3; ++k) form.AddObject("TGridShelf");
    std::vector<QPointF> middles;
    for (int i = count + 1; i <= count + 3; ++i) {
      const TArenaObject& shelf = form.Arena().GetObject(i);
      middles.push_back(MiddleOf(shelf));
      for (int c = 1; c <= 3; ++c) {
        QCOMPARE(shelf.RGBColor.Elements(c), NewObjectColor("TGridShelf")[c - 1]);
      }
    }
    QVERIFY((middles[0] - middle).manhattanLength() < 0.002);
    for (std::size_t a = 0; a < middles.size(); ++a) {
      for (std::size_t b = a + 1; b < middles.size(); ++b) {
        QVERIFY((middles[a] - middles[b]).manhattanLength() > 20 * pixel);
      }
    }
    QVERIFY(NewObjectColor("TGridShelf") != (std::array<int, 3>{0, 0, 0}));
  }

  // "Use in evolution" on a changed arena asks first: Save hands on the saved changes, Discard
  // the file as it was, Cancel nothing. An unchanged arena is handed on without a question.
  void useInEvolutionAsksAboutUnsavedChanges() {
    TempDirectory folder;
    const QString file = InFolder(folder, "used.txt");
    const struct {
      TArenaForm::TChangesChoice Choice;
      bool Handed;
      bool Saved;
    } cases[] = {{TArenaForm::TChangesChoice::Stay, false, false},
                 {TArenaForm::TChangesChoice::Discard, true, false},
                 {TArenaForm::TChangesChoice::Save, true, true}};
    for (const auto& c : cases) {
      std::filesystem::copy_file(SampleArena.toStdString(), file.toStdString(),
                                 std::filesystem::copy_options::overwrite_existing);
      const std::string original = TextOf(file);
      TScriptedArenaForm form;
      form.OpenFile(file);
      QStringList handed;
      form.UseInEvolutionRequested = [&](const QString& used) { handed << used; };
      form.UseInEvolution();
      QCOMPARE(form.Questions, 0);
      form.AddObject("TWall");
      form.Choice = c.Choice;
      form.findChild<QAction*>("UseInEvolution")->trigger();
      QCOMPARE(form.Questions, 1);
      QVERIFY(form.LastQuestion.contains("evolution"));
      QCOMPARE(handed, QStringList(c.Handed ? 2 : 1, file));
      QCOMPARE(TextOf(file) != original, c.Saved);
      QCOMPARE(form.Changed(), !c.Saved);
    }
  }

  void useInEvolutionSavesFirstAndHandsOnTheFile() {
    TempDirectory folder;
    TScriptedArenaForm form;
    form.AddObject("TWall");
    QStringList handed;
    form.UseInEvolutionRequested = [&](const QString& file) { handed << file; };
    form.findChild<QAction*>("UseInEvolution")->trigger();
    QCOMPARE(handed, QStringList());  // no file chosen: nothing to hand on
    form.FileToSave = QString::fromStdString((folder.Path() / "used.txt").string());
    form.findChild<QAction*>("UseInEvolution")->trigger();
    QCOMPARE(handed, QStringList({form.FileToSave}));
    QVERIFY(std::filesystem::exists(form.FileToSave.toStdString()));
  }
};

}  // namespace vantu

QTEST_MAIN(vantu::ArenaFormTest)
#include "ArenaFormTest.moc"
