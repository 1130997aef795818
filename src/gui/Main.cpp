#include <QApplication>

#include "gui/LirraEvolutionForm.h"
#include "gui/MainForm.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vantu::TMainForm mainForm(vantu::TLirraEvolutionForm::DefaultProgramDirectory());
  mainForm.show();
  return QApplication::exec();
}
