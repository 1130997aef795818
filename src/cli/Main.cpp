// vantu-cli: the system without a window. Each subcommand parses into its options here and
// runs as a command of its own.

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "cli/ArenaCommand.h"
#include "cli/CheckCommand.h"

int main(int argc, char** argv) {
  CLI::App app{"Vantu without a window: check robot and arena files, print arenas."};
  app.require_subcommand(1);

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

  if (check->parsed()) return vantu::RunCheckCommand(checkOptions, std::cout, std::cerr);
  if (arena->parsed()) return vantu::RunArenaCommand(arenaFile, std::cout, std::cerr);
  return 1;
}
