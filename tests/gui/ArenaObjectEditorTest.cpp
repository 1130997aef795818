#include "gui/ArenaObjectEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaObjects.h"
#include "definitions/TextConversion.h"
#include "gui/ArenaObjectEdit.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

QStringList VisibleTabs(const TArenaObjectEditor& editor) {
  QStringList captions;
  const QTabWidget& tabs = editor.PageControl();
  for (int i = 0; i < tabs.count(); ++i) {
    if (tabs.isTabVisible(i)) captions << tabs.tabText(i);
  }
  return captions;
}

QLineEdit& Edit(const TArenaObjectEditor& editor, const char* name) {
  auto* edit = editor.findChild<QLineEdit*>(name);
  if (!edit) qFatal("no edit box %s", name);
  return *edit;
}

// Works in the dialog that Edit runs of its own, once it shows, then presses a button.
void WhenShown(std::function<void(TArenaObjectEditor&)> work, const char* button) {
  QTimer::singleShot(0, [work = std::move(work), button] {
    auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    auto* own = dynamic_cast<TArenaObjectEditor*>(editor);
    if (!own) qFatal("no arena object editor is shown");
    work(*own);
    own->findChild<QPushButton*>(button)->click();
  });
}

}  // namespace

class ArenaObjectEditorTest : public QObject {
  Q_OBJECT

private slots:
  void theDialogHasItsTenSheetsAndButtons() {
    TArenaObjectEditor editor;
    QCOMPARE(editor.windowTitle(), "Arena object properties");
    const QStringList names{"ArenaObject", "Floor",   "Slab",      "Wall",      "CornerWall",
                            "TeeWall",     "DoorWay", "BookShelf", "GridShelf", "IRBeacon"};
    QCOMPARE(editor.PageControl().count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
      QCOMPARE(editor.PageControl().widget(i)->objectName(), names[i]);
      QCOMPARE(editor.PageControl().tabText(i), i == 0 ? QString("Common") : names[i]);
    }
    QCOMPARE(editor.findChild<QPushButton*>("btnOK")->text(), "OK");
    QCOMPARE(editor.findChild<QPushButton*>("btnCancel")->text(), "Cancel");
    QVERIFY(!editor.findChild<QCheckBox*>("chkVisible")->isEnabled());
    QVERIFY(!Edit(editor, "edtBSBarThickness").isEnabled());
  }

  void showTabMatchesSheetNamesWithoutRegardToCase() {
    TArenaObjectEditor editor;
    editor.HideAllTabs();
    QCOMPARE(VisibleTabs(editor), QStringList());
    QVERIFY(!editor.ShowTab("Door"));
    QCOMPARE(VisibleTabs(editor), QStringList());
    QVERIFY(editor.ShowTab("gridshelf"));
    QVERIFY(editor.ShowTab("ARENAOBJECT"));
    QCOMPARE(VisibleTabs(editor), QStringList({"Common", "GridShelf"}));
  }

  void typedSpacesAreDroppedInTheNameAndTheTypeTabsOnly() {
    TArenaObjectEditor editor;
    const struct {
      const char* Box;
      const char* Typed;
    } boxes[] = {
        {"edtName", "ab"},          {"edtWallLength", "12"}, {"edtSlabTopTexture", "ab"},
        {"edtIRBeaconRange", "12"}, {"edtTexture", "a b"},   {"edtPosX", "1 2"},
    };
    for (const auto& box : boxes) {
      QLineEdit& edit = Edit(editor, box.Box);
      QTest::keyClicks(&edit, QString(box.Typed).remove(' ').insert(1, ' '));
      QCOMPARE(edit.text(), box.Typed);
    }
  }

  void anEditorGivenShowsAndFillsOnlyTheTypeTab() {
    const struct {
      const char* Type;
      const char* Sheet;
      const char* Box;
      const char* Text;
    } types[] = {
        {"TFloor", "Floor", "edtFloorTextureTileWidth", "1.000"},
        {"TSlab", "Slab", "edtSlabWidth", "1.000"},
        {"TWall", "Wall", "edtWallThickness", "0.200"},
        {"TCornerWall", "CornerWall", "edtCWLengthPart1", "2.000"},
        {"TTeeWall", "TeeWall", "edtTWLengthPart2", "1.500"},
        {"TDoorWay", "DoorWay", "edtDWOpeningHeight", "2.120"},
        {"TBookShelf", "BookShelf", "edtBSNumberOfShelves", "5"},
        {"TGridShelf", "GridShelf", "edtGSNumberOfVerticalCells", "4"},
        {"TIRBeacon", "IRBeacon", "edtIRBeaconMaximumSignal", "1023.000"},
    };
    for (const auto& type : types) {
      TArenaObjectEditor editor;
      editor.HideAllTabs();
      auto object = CreateArenaObject(type.Type);
      object->Name = "Kept";
      QVERIFY(!EditArenaObject(*object, &editor));
      QCOMPARE(VisibleTabs(editor), QStringList{type.Sheet});
      QCOMPARE(Edit(editor, type.Box).text(), type.Text);
      QCOMPARE(Edit(editor, "edtName").text(), "");
    }
  }

  void okReadsTheCommonAndTheWallTabBack() {
    TempDirectory directory;
    const QString texture = QString::fromStdString((directory.Path() / "Brick.png").string());
    QFile(texture).open(QIODevice::WriteOnly);
    TWall wall;
    wall.Name = "Wall1";
    WhenShown(
        [&](TArenaObjectEditor& editor) {
          QCOMPARE(VisibleTabs(editor), QStringList({"Common", "Wall"}));
          QCOMPARE(editor.PageControl().currentWidget()->objectName(), "ArenaObject");
          QCOMPARE(Edit(editor, "edtName").text(), "Wall1");
          QCOMPARE(Edit(editor, "edtHeight").text(), "2.500");
          QCOMPARE(Edit(editor, "edtWallLength").text(), "1.000");
          Edit(editor, "edtName").setText("North wall 2");  // pasted, spaces and all
          Edit(editor, "edtPosY").setText("3.25");
          Edit(editor, "edtColorG").setText("200");
          Edit(editor, "edtTexture").setText(texture);
          Edit(editor, "edtWallLength").setText("4.5");
          Edit(editor, "edtWallWallpaperFront").setText("NoSuchPaper.png");
          editor.SetChecked("chkWallHasWallpaperFront", true);
          editor.SetChecked("chkWallTransparent", true);
        },
        "btnOK");
    QVERIFY(EditArenaObject(wall, nullptr));
    QCOMPARE(wall.Name, "Northwall2");
    QCOMPARE(wall.Position.Elements(2), 3.25);
    QCOMPARE(wall.RGBColor.Elements(2), 200);
    QCOMPARE(QString::fromStdString(wall.Texture), texture);
    QCOMPARE(wall.Length, 4.5);
    QCOMPARE(wall.WallPaperFront, "NoSuchPaper.png");
    QVERIFY(wall.HasWallPaperFront);
    QVERIFY(wall.Transparent);
    QCOMPARE(wall.Thickness, 0.2);
  }

  // Every member a file holds can be changed in the editor: each box and check box of the type's
  // tab changed and read back changes every line of the type's own part of the file.
  void everyMemberOfEveryTypeIsEditable() {
    for (const std::string& type : ArenaObjectTypeNames()) {
      const auto object = CreateArenaObject(type);
      std::vector<std::string> before;
      object->WriteToStrings(before);
      WhenShown(
          [&](TArenaObjectEditor& editor) {
            auto* tab = editor.findChild<QWidget*>(QString::fromStdString(type.substr(1)));
            for (QLineEdit* box : tab->findChildren<QLineEdit*>()) box->setText("7");
            for (QCheckBox* check : tab->findChildren<QCheckBox*>()) check->toggle();
          },
          "btnOK");
      QVERIFY(EditArenaObject(*object, nullptr));
      std::vector<std::string> after;
      object->WriteToStrings(after);
      QCOMPARE(after.size(), before.size());
      const std::size_t ownFirst = 8;  // after the header and the seven common keys
      for (std::size_t i = ownFirst; i + 1 < after.size(); ++i) {
        QVERIFY2(after[i] != before[i], (type + ": " + after[i]).c_str());
      }
    }
  }

  void aTextureOfNoExistingFileIsStoredEmpty() {
    TIRBeacon beacon;
    beacon.Texture = "Old.png";
    WhenShown([](TArenaObjectEditor& editor) { Edit(editor, "edtTexture").setText("Gone.png"); },
              "btnOK");
    QVERIFY(EditArenaObject(beacon, nullptr));
    QCOMPARE(beacon.Texture, "");
  }

  void cancelLeavesEveryMemberAsItWas() {
    TDoorWay door;
    WhenShown(
        [](TArenaObjectEditor& editor) {
          QCOMPARE(VisibleTabs(editor), QStringList({"Common", "DoorWay"}));
          Edit(editor, "edtName").setText("Door");
          Edit(editor, "edtDWWidth").setText("2.0");
          editor.SetChecked("chkDWHasDoor", false);
        },
        "btnCancel");
    QVERIFY(!EditArenaObject(door, nullptr));
    QCOMPARE(door.Name, "");
    QCOMPARE(door.Width, 0.9);
    QVERIFY(door.HasDoor);
  }

  // The members read before the faulty box keep their new values, the later ones their old.
  void aBoxWithoutANumberStopsTheReadingAtThatBox() {
    const struct {
      const char* Box;
      const char* Text;
      const char* Message;
      double Mass;  // the mass box is read after the position and before the colour
    } faults[] = {
        {"edtPosY", "1,5", "'1,5' is not a valid floating point value", -1.0},
        {"edtColorR", "red", "'red' is not a valid integer value", 12.0},
    };
    for (const auto& fault : faults) {
      TBookShelf shelf;
      WhenShown(
          [&](TArenaObjectEditor& editor) {
            Edit(editor, "edtName").setText("Shelf");
            Edit(editor, "edtPosX").setText("7");
            Edit(editor, fault.Box).setText(fault.Text);
            Edit(editor, "edtMass").setText("12");
            Edit(editor, "edtBSWidth").setText("3");
          },
          "btnOK");
      try {
        EditArenaObject(shelf, nullptr);
        QFAIL("the faulty box was accepted");
      } catch (const EConvertError& error) {
        QCOMPARE(QString(error.what()), fault.Message);
      }
      QCOMPARE(shelf.Name, "Shelf");
      QCOMPARE(shelf.Position.Elements(1), 7.0);
      QCOMPARE(shelf.Mass, fault.Mass);
      QCOMPARE(shelf.Width, 1.2);
    }
  }
};

}  // namespace vantu

QTEST_MAIN(vantu::ArenaObjectEditorTest)
#include "ArenaObjectEditorTest.moc"
