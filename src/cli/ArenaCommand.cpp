#include "cli/ArenaCommand.h"

#include <vector>

#include "arena/Arena.h"
#include "cli/CommandErrors.h"

namespace vantu {

std::unique_ptr<TArena> LoadArenaWarning(const std::string& ArenaFile, std::ostream& err) {
  auto arena = TArena::LoadFromFile(ArenaFile);
  const std::string warning = NoObjectsWarning(*arena, ArenaFile);
  if (!warning.empty()) err << warning << '\n';
  return arena;
}

int RunArenaCommand(const std::string& ArenaFile, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const auto arena = LoadArenaWarning(ArenaFile, err);
    std::vector<std::string> lines;
    arena->WriteToStrings(lines);
    for (const std::string& line : lines) out << line << '\n';
  });
}

}  // namespace vantu
