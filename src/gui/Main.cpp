#include <QApplication>
#include <iostream>
#include <optional>
#include <string_view>

#include "foundations/ProgramVersion.h"
#include "gui/LirraEvolutionForm.h"
#include "gui/MainForm.h"
#ifdef VANTU_WITH_VIEW
#include "gui/view/Simulation3DReplayViewFactory.h"
#endif

namespace {

constexpr std::string_view HelpText =
    "Usage: vantu [--help] [--version] [Qt options]\n"
    "\n"
    "The Vantu desktop application: evolves the behavior selection of a simulated robot in the\n"
    "evolution window (Runs), edits arenas (Arenas) and replays the best robot in 3-D.\n"
    "\n"
    "Options:\n"
    "  --help     Print this help and exit\n"
    "  --version  Print the program's version and exit\n"
    "\n"
    "The evolution window keeps the arena and robot files last used in setup.txt in the\n"
    "program's folder; where that folder cannot be written (an installed program), in\n"
    "$XDG_CONFIG_HOME/vantu (by default ~/.config/vantu). Runs are written into the working\n"
    "folder.\n";

// Answered before the window system starts, so that they work without a display.
std::optional<int> AnswerInformationOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") {
      std::cout << "vantu " << vantu::ProgramVersion() << '\n';
      return 0;
    }
    if (argument == "--help") {
      std::cout << HelpText;
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> answered = AnswerInformationOption(argc, argv)) return *answered;
  QApplication application(argc, argv);
  vantu::TMainForm mainForm(vantu::TLirraEvolutionForm::DefaultProgramDirectory());
#ifdef VANTU_WITH_VIEW
  mainForm.SetReplayViewFactory(vantu::MakeSimulation3DReplayView);
#endif
  mainForm.show();
  return QApplication::exec();
}
