// vantu-cli: the system without a window. Each subcommand parses into its options here and
// runs as a command of its own.

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "cli/ArenaCommand.h"
#include "cli/CheckCommand.h"
#include "cli/EvolveCommand.h"
#include "cli/Interrupt.h"

namespace {

CLI::App* AddEvolveCommand(CLI::App& app, vantu::TEvolveOptions& options, int& generations,
                           std::string& randomStreams) {
  CLI::App* evolve = app.add_subcommand(
      "evolve", "Evolve a robot in an arena, then write the run files into Run_<stamp>.");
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
  evolve->add_option("--jobs", options.Jobs, "Threads that evaluate a generation's individuals")
      ->check(CLI::Range(1, 1024))
      ->capture_default_str();
  evolve
      ->add_option("--random-streams", randomStreams,
                   "shared: trials draw from the run's one sequence; per-individual: each trial "
                   "from its own stream, so that the replay repeats the rated trial")
      ->check(CLI::IsMember({"shared", "per-individual"}))
      ->capture_default_str();
  return evolve;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Vantu without a window: evolve robots, check robot and arena files, print arenas."};
  app.require_subcommand(1);

  vantu::TEvolveOptions evolveOptions;
  int generations = 10;
  std::string randomStreams = "shared";
  CLI::App* evolve = AddEvolveCommand(app, evolveOptions, generations, randomStreams);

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
    evolveOptions.Parameters.RandomStreams = vantu::RandomStreamsFromName(randomStreams);
    evolveOptions.ProgressOnTerminal = isatty(STDERR_FILENO) != 0;
    vantu::InstallInterruptHandler();
    evolveOptions.StopRequested = vantu::InterruptRequested;
    return vantu::RunEvolveCommand(evolveOptions, std::cout, std::cerr);
  }
  if (check->parsed()) return vantu::RunCheckCommand(checkOptions, std::cout, std::cerr);
  if (arena->parsed()) return vantu::RunArenaCommand(arenaFile, std::cout, std::cerr);
  return 1;
}
