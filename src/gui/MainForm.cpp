#include "gui/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>
#include <exception>

#include "gui/AboutForm.h"
#include "gui/ArenaForm.h"
#include "gui/ArenaObjectEditor.h"
#include "gui/BrowseStartDirectory.h"
#include "gui/LirraEvolutionForm.h"

namespace vantu {

namespace {

constexpr const char* Title = "Ostra 2005: Vantu Library example";

QFont SansSerif(int pixels, bool bold) {
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

TMainForm::TMainForm(std::filesystem::path programDirectory)
    : programDirectory_(std::move(programDirectory)),
      nameLabel_(new QLabel(Title)),
      aboutForm_(std::make_unique<TAboutForm>()),
      arenaObjectEditor_(std::make_unique<TArenaObjectEditor>()) {
  setObjectName("MainForm");
  setWindowTitle(Title);
  setFont(SansSerif(11, false));
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  setAutoFillBackground(true);

  QMenu* file = menuBar()->addMenu("File");
  file->setObjectName("File1");
  file->addAction("Exit", this, [this] { Exit1Click(); })->setObjectName("Exit1");
  QMenu* runs = menuBar()->addMenu("Runs");
  runs->setObjectName("Runs1");
  runs->addAction("Evolution of behavioral organizer", this, [this] { Evolution1Click(); })
      ->setObjectName("Evolution1");
  QMenu* arenas = menuBar()->addMenu("Arenas");
  arenas->setObjectName("Arenas1");
  arenas
      ->addAction("Open arena...", this,
                  [this] {
                    const QString file = ChooseArenaFile(
                        lastArenaFile_.isEmpty()
                            ? QString::fromStdString(BrowseStartDirectory(programDirectory_))
                            : lastArenaFile_);
                    if (file.isEmpty()) return;
                    lastArenaFile_ = file;
                    OpenArena(file);
                  })
      ->setObjectName("OpenArena1");
  arenas->addAction("New arena", this, [this] { NewArena(); })->setObjectName("NewArena1");
  QMenu* help = menuBar()->addMenu("Help");
  help->setObjectName("Help1");
  help->addAction("About...", this, [this] { About1Click(); })->setObjectName("About1");

  auto* band = new QWidget;
  nameLabel_->setObjectName("NameLabel");
  nameLabel_->setParent(band);
  nameLabel_->setFont(SansSerif(24, true));
  nameLabel_->adjustSize();
  setCentralWidget(band);

  setMinimumWidth(600);
  setMaximumHeight(101);
  resize(620, 101);
}

TMainForm::~TMainForm() = default;

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainForm::FormResize() {
  // Integer division truncates towards zero, as the title's placement asks.
  const int bandHeight = centralWidget()->height();
  nameLabel_->move((width() - nameLabel_->width()) / 2,
                   std::max(0, (bandHeight - nameLabel_->height()) / 2));
}

void TMainForm::Exit1Click() {
  if (closeArenaWindows()) QApplication::quit();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!closeArenaWindows()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

bool TMainForm::closeArenaWindows() {
  for (TArenaForm* window : findChildren<TArenaForm*>()) {
    if (window->isVisible() && !window->close()) return false;
  }
  return true;
}

void TMainForm::Evolution1Click(const QString& arenaFileName) {
  TLirraEvolutionForm evolution(this, programDirectory_);
  evolution.SetReplayViewFactory(replayViewFactory_);
  evolution.PrepareDialog();
  if (!arenaFileName.isEmpty()) evolution.SetArenaFileName(arenaFileName);
  evolution.exec();
}

void TMainForm::OpenArena(const QString& fileName) {
  auto* window = new TArenaForm(this);
  try {
    window->OpenFile(fileName);
  } catch (const std::exception& error) {
    delete window;
    ShowError(QString::fromUtf8(error.what()));
    return;
  }
  showArenaWindow(window);
}

void TMainForm::NewArena() { showArenaWindow(new TArenaForm(this)); }

void TMainForm::showArenaWindow(TArenaForm* window) {
  window->UseInEvolutionRequested = [this](const QString& file) { Evolution1Click(file); };
  window->show();
}

QString TMainForm::ChooseArenaFile(const QString& start) {
  return QFileDialog::getOpenFileName(this, "Open arena", start,
                                      "Arena files (*.txt);;All files (*)");
}

void TMainForm::ShowError(const QString& message) {
  QMessageBox::critical(this, windowTitle(), message);
}

void TMainForm::About1Click() {
  TAboutForm about(this);
  about.exec();
}

}  // namespace vantu
