#include "gui/MainForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "foundations/ProgramVersion.h"
#include "gui/AboutForm.h"
#include "gui/ArenaForm.h"
#include "gui/ArenaObjectEditor.h"
#include "gui/LirraEvolutionForm.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

QAction& MenuItem(const TMainForm& form, const char* name) {
  auto* item = form.findChild<QAction*>(name);
  if (!item) qFatal("no menu item %s", name);
  return *item;
}

// The top-level windows of a type, shown or hidden.
template <class Window>
int CountWindows(bool visible) {
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<Window*>(window) && window->isVisible() == visible) ++count;
  }
  return count;
}

// The main window with its file dialog and error box answered by the test.
class TScriptedMainForm : public TMainForm {
public:
  using TMainForm::TMainForm;
  QString FileToOpen;
  QStringList Errors;
  QStringList Starts;  // where each file dialog opened

protected:
  QString ChooseArenaFile(const QString& start) override {
    Starts << start;
    return FileToOpen;
  }
  void ShowError(const QString& message) override { Errors << message; }
};

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

private slots:
  void startsWithItsTitleMenuAndHiddenWindows() {
    TMainForm form(std::filesystem::temp_directory_path());
    QCOMPARE(form.windowTitle(), "Ostra 2005: Vantu Library example");
    QCOMPARE(form.NameLabel().text(), "Ostra 2005: Vantu Library example");
    QStringList menus;
    for (const QAction* menu : form.menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, QStringList({"File", "Runs", "Arenas", "Help"}));
    QCOMPARE(MenuItem(form, "OpenArena1").text(), "Open arena...");
    QCOMPARE(MenuItem(form, "NewArena1").text(), "New arena");
    QCOMPARE(MenuItem(form, "Exit1").text(), "Exit");
    QCOMPARE(MenuItem(form, "Evolution1").text(), "Evolution of behavioral organizer");
    QCOMPARE(MenuItem(form, "About1").text(), "About...");
    QCOMPARE(CountWindows<TAboutForm>(false), 1);
    QCOMPARE(CountWindows<TArenaObjectEditor>(false), 1);
    QCOMPARE(form.size(), QSize(620, 101));
  }

  void widthChangesKeepTheTitleCentred() {
    TMainForm form(std::filesystem::temp_directory_path());
    form.show();
    for (int width : {1000, 777, 600}) {
      form.resize(width, 101);
      QCOMPARE(form.width(), width);
      QCOMPARE(form.NameLabel().x(), (width - form.NameLabel().width()) / 2);
    }
  }

  void aboutShowsWhatTheProgramIs() {
    TAboutForm about;
    QCOMPARE(about.windowTitle(), "VantuLibrary");
    const QStringList lines = about.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
    QCOMPARE(lines.mid(0, 4),
             QStringList({"This program is a demonstration of the software library (VantuLibrary)",
                          "implementing the utility function (Vantu) method for behavioral",
                          "selection in autonomous robots.", ""}));
    QVERIFY(
        lines.contains("Version " + QString::fromStdString(std::string(ProgramVersion())) + "."));
    QCOMPARE(about.size(), QSize(373, 215));
  }

  void theArenasMenuOpensArenaWindowsAndABrokenFileOpensNone() {
    TempDirectory folder;
    const std::filesystem::path broken =
        folder.Write("broken.txt", "object W: TWall\n  Length = x\nend\n");
    TScriptedMainForm form(folder.Path());
    MenuItem(form, "OpenArena1").trigger();  // cancelled
    form.FileToOpen = QString::fromStdString(broken.string());
    MenuItem(form, "OpenArena1").trigger();
    QCOMPARE(form.Errors.size(), 1);
    QVERIFY(form.Errors[0].contains("broken.txt"));
    QCOMPARE(form.findChildren<TArenaForm*>().size(), 0);

    form.FileToOpen = VANTU_TEST_DATA "/arena/every_type.txt";
    MenuItem(form, "OpenArena1").trigger();
    MenuItem(form, "NewArena1").trigger();
    const QList<TArenaForm*> windows = form.findChildren<TArenaForm*>();
    QCOMPARE(windows.size(), 2);
    QVERIFY(windows[0]->isVisible() && windows[0]->isWindow());
    QCOMPARE(windows[0]->FileName(), form.FileToOpen);
    QVERIFY(windows[1]->FileName().isEmpty());
    // The dialog opens where the files are, then at the file chosen last.
    QCOMPARE(form.Starts, QStringList({QString::fromStdString(folder.Path().string()),
                                       QString::fromStdString(folder.Path().string()),
                                       QString::fromStdString(broken.string())}));
  }

  void exitWaitsForAChangedArenaTheUserKeeps() {
    TScriptedMainForm form(std::filesystem::temp_directory_path());
    form.show();
    MenuItem(form, "NewArena1").trigger();
    TArenaForm& arena = *form.findChild<TArenaForm*>();
    arena.AddObject("TWall");
    QTimer::singleShot(0, [] {
      if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question->button(QMessageBox::Cancel)->click();
      }
    });
    form.close();
    QVERIFY(form.isVisible());
    QVERIFY(arena.isVisible());
  }

  // "Use in evolution" opens the evolution window with the arena's file in its arena box.
  void anArenaIsUsedInTheEvolutionWindow() {
    TempDirectory program;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(program.Path());
    TScriptedMainForm form(program.Path());
    form.FileToOpen = VANTU_TEST_DATA "/arena/every_type.txt";
    MenuItem(form, "OpenArena1").trigger();
    QString arena;
    QTimer::singleShot(0, [&] {
      auto* evolution = dynamic_cast<TLirraEvolutionForm*>(QApplication::activeModalWidget());
      if (!evolution) return;
      arena = evolution->findChild<QLineEdit*>("ArenaFileNameBox")->text();
      evolution->close();
    });
    form.findChild<TArenaForm*>()->findChild<QAction*>("UseInEvolution")->trigger();
    std::filesystem::current_path(before);
    QCOMPARE(arena, form.FileToOpen);
  }

  // The menu opens the evolution window modally, filled from "setup.txt".
  void theEvolutionWindowOpensWithTheSavedFileNames() {
    TempDirectory program;
    std::ofstream(program.Path() / "setup.txt", std::ios::binary) << "Hall.txt\r\nBot.txt\r\n";
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(program.Path());
    TMainForm form(program.Path());
    QString arena;
    bool modal = false;
    QTimer::singleShot(0, [&] {
      auto* evolution = dynamic_cast<TLirraEvolutionForm*>(QApplication::activeModalWidget());
      if (!evolution) return;
      modal = evolution->isModal();
      arena = evolution->findChild<QLineEdit*>("ArenaFileNameBox")->text();
      evolution->close();
    });
    MenuItem(form, "Evolution1").trigger();
    std::filesystem::current_path(before);
    QVERIFY(modal);
    QCOMPARE(arena, QString::fromStdString((program.Path() / "Hall.txt").string()));
    QCOMPARE(CountWindows<TLirraEvolutionForm>(true) + CountWindows<TLirraEvolutionForm>(false), 0);
  }
};

}  // namespace vantu

QTEST_MAIN(vantu::MainFormTest)
#include "MainFormTest.moc"
