#include "cli/ArenaCommand.h"

#include <vector>

#include "arena/Arena.h"
#include "cli/CommandErrors.h"

namespace vantu {

int RunArenaCommand(const std::string& ArenaFile, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const auto arena = TArena::LoadFromFile(ArenaFile);
    std::vector<std::string> lines;
    arena->WriteToStrings(lines);
    for (const std::string& line : lines) out << line << '\n';
  });
}

}  // namespace vantu
