#pragma once

#include <ostream>
#include <string>

namespace vantu {

// vantu-cli arena FILE: prints the arena's objects written back in the arena file format, in
// file order. Returns the exit code.
int RunArenaCommand(const std::string& ArenaFile, std::ostream& out, std::ostream& err);

}  // namespace vantu
