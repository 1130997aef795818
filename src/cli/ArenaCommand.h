#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace vantu {

class TArena;

// Loads an arena file for a command; a warning about the file goes to err.
std::unique_ptr<TArena> LoadArenaWarning(const std::string& ArenaFile, std::ostream& err);

// vantu-cli arena FILE: prints the arena's objects written back in the arena file format, in
// file order. Returns the exit code.
int RunArenaCommand(const std::string& ArenaFile, std::ostream& out, std::ostream& err);

}  // namespace vantu
