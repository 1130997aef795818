// vantu-cli: the system without a window. Each subcommand parses into its options here and
// runs as a command of its own.

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "cli/ArenaCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CommandErrors.h"
#include "cli/EvolveCommand.h"
#include "cli/Interrupt.h"

namespace {

CLI::App* AddEvolveCommand(CLI::App& app, vantu::TEvolveOptions& options, int& generations) {
  CLI::App* evolve = app.add_subcommand(
      "evolve", "Evolve a robot in an arena, then write the run files into Run_<stamp>.");
  evolve->footer(
      "Ctrl-C, SIGTERM and SIGHUP: the first finishes the generation in progress, the second "
      "stops at once; either way the files of every completed generation are written. A third "
      "ends the program at once.\n"
      "Exit status: 0 when every action was carried out, 1 on an error, " +
      std::to_string(vantu::IncompleteExitStatus) +
      " when a signal stopped the run before all its actions were carried out (standard error "
      "names those not done).\n");
  vantu::TRunParameters& parameters = options.Parameters;
  evolve->add_option("--arena", parameters.ArenaFileName, "Arena file")->required();
  evolve->add_option("--robot", parameters.RobotFileName, "Robot file")->required();
  for (const vantu::TParameterBox& box : vantu::ParameterBoxes) {
    evolve->add_option("--" + vantu::CommandLineOptionName(box), parameters.*box.Text)
        ->capture_default_str();
  }
  auto* actions = evolve->add_option(
      "--actions", options.Actions,
      "Comma-separated actions: run:N evaluates N generations, inspect replays the best robot");
  evolve->add_option("--generations", generations, "Same as --actions run:N")
      ->excludes(actions)
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  evolve->add_option("--output", options.OutputDirectory, "Folder in which Run_<stamp> is made")
      ->capture_default_str();
  return evolve;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Vantu without a window: evolve robots, check robot and arena files, print arenas."};
  app.require_subcommand(1);

  vantu::TEvolveOptions evolveOptions;
  int generations = 10;
  CLI::App* evolve = AddEvolveCommand(app, evolveOptions, generations);

  vantu::TCheckOptions checkOptions;
  CLI::App* check = app.add_subcommand("check", "Load the files and report what they hold.");
  check->add_option("--robot", checkOptions.RobotFile, "Robot file");
  check->add_option("--arena", checkOptions.ArenaFile, "Arena file");

  std::string arenaFile;
  CLI::App* arena =
      app.add_subcommand("arena", "Print the arena written back in its own file format.");
  arena->add_option("FILE", arenaFile, "Arena file")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 1;
  }

  if (evolve->parsed()) {
    if (evolveOptions.Actions.empty()) evolveOptions.Actions = "run:" + std::to_string(generations);
    evolveOptions.ProgressOnTerminal = isatty(STDERR_FILENO) != 0;
    vantu::InstallInterruptHandler();
    evolveOptions.StopRequested = vantu::InterruptRequest;
    return vantu::RunEvolveCommand(evolveOptions, std::cout, std::cerr);
  }
  if (check->parsed()) return vantu::RunCheckCommand(checkOptions, std::cout, std::cerr);
  if (arena->parsed()) return vantu::RunArenaCommand(arenaFile, std::cout, std::cerr);
  return 1;
}
