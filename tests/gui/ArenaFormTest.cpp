#include "gui/ArenaForm.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "gui/ArenaPlanView.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

const QString SampleArena = VANTU_TEST_DATA "/arena/every_type.txt";

// The arena window with its questions to the user answered by the test.
class TScriptedArenaForm : public TArenaForm {
public:
  QString FileToSave;
  TChangesChoice Choice = TChangesChoice::Stay;
  int Questions = 0;
  QStringList Errors;

protected:
  QString ChooseSaveFile(const QString&) override { return FileToSave; }
  TChangesChoice AskSaveChanges() override {
    ++Questions;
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
  // cannot be read is shown as an error and draws nothing.
  void aRobotFileIsShownOnTheArenaAtItsStart() {
    TScriptedArenaForm form;
    form.OpenFile(SampleArena);
    form.resize(900, 600);
    const QImage before = form.PlanView().grab().toImage();
    form.ShowRobotFile(VANTU_TEST_DATA "/../../examples/robots/Explorer.txt");
    QVERIFY(form.Errors.isEmpty());
    QVERIFY(form.PlanView().ShowsRobot());
    QVERIFY(form.PlanView().grab().toImage() != before);
    form.ShowRobotFile({});
    QVERIFY(!form.PlanView().ShowsRobot());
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
    int beacon = 0;
    for (int i = 1; i <= form.Arena().GetNumberOfObjects(); ++i) {
      if (dynamic_cast<const TIRBeacon*>(&form.Arena().GetObject(i))) beacon = i;
    }
    QVERIFY(beacon > 0);
    const TArenaObject& object = form.Arena().GetObject(beacon);
    const double startX = object.Position.Elements(1);
    const double startY = object.Position.Elements(2);
    const QPoint from = plan.ToView(startX, startY).toPoint();
    const QPoint to = from + QPoint(30, 0);
    QTest::mousePress(&plan, Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(form.Selected(), beacon);
    QTest::mouseMove(&plan, to);
    QTest::mouseRelease(&plan, Qt::LeftButton, Qt::NoModifier, to);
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
