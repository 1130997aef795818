#include <QApplication>

#include "gui/LirraEvolutionForm.h"
#include "gui/MainForm.h"
#ifdef VANTU_WITH_VIEW
#include "gui/view/Simulation3DReplayViewFactory.h"
#endif

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vantu::TMainForm mainForm(vantu::TLirraEvolutionForm::DefaultProgramDirectory());
#ifdef VANTU_WITH_VIEW
  mainForm.SetReplayViewFactory(vantu::MakeSimulation3DReplayView);
#endif
  mainForm.show();
  return QApplication::exec();
}
