#include "gui/AboutForm.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include "foundations/ProgramVersion.h"

namespace vantu {

namespace {

const QColor Silver(192, 192, 192);

QString AboutText() {
  return QStringList{
      "This program is a demonstration of the software library (VantuLibrary)",
      "implementing the utility function (Vantu) method for behavioral",
      "selection in autonomous robots.",
      "",
      "The library's documentation and the example arena and robot files",
      "that come with the program tell more about the method.",
      "Written by the Vantu developers (Ostra 2005).",
      "Version " + QString::fromStdString(std::string(ProgramVersion())) + ".",
      "",
      "",
  }
      .join('\n');
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint) {
  setObjectName("AboutForm");
  setWindowTitle("VantuLibrary");
  setFixedSize(373, 215);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, Silver);
  silver.setColor(QPalette::Base, Silver);
  setPalette(silver);

  auto* memo = new QPlainTextEdit(AboutText());
  memo->setObjectName("Memo1");
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  QFont small = memo->font();
  small.setPixelSize(11);
  memo->setFont(small);
  auto* close = new QPushButton("Close");
  close->setObjectName("CloseButton");
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memo);
  layout->addWidget(close, 0, Qt::AlignHCenter);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

}  // namespace vantu
