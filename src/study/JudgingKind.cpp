#include "study/JudgingKind.h"

#include <filesystem>

#include "arena/Arena.h"
#include "simulation/StartPoses.h"

namespace vantu {

namespace {

const char* const ownArena = "the run's arena";
const char* const floorArea = "its floor";

std::string FileName(const std::string& file) {
  return std::filesystem::path(file).filename().string();
}

std::string ArenaName(const std::string& file, const std::string& runArena) {
  return FileName(file) == FileName(runArena) ? ownArena : FileName(file);
}

// The area, or "its floor" when it is the arena's floor.
std::string AreaName(const std::string& area, const std::optional<std::string>& floor) {
  return floor && *floor == area ? floorArea : area;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

void AddDifference(std::vector<std::string>& differences, const std::string& name,
                   const std::string& made, const std::string& asked) {
  if (made != asked) differences.push_back(name + " " + made + ", not " + asked);
}

}  // namespace

std::string TJudgingKind::Text() const {
  return std::to_string(Trials) + " trials per arena, heading " + Heading + ", seed " +
         std::to_string(Seed) + ", " + Joined(Arenas, ", ");
}

const std::optional<std::string>& TArenaFloors::FloorOf(const std::string& file) {
  const auto known = floors_.find(file);
  if (known != floors_.end()) return known->second;
  std::optional<std::string> floor;
  try {
    floor = StartAreaText(FloorArea(*TArena::LoadFromFile(file)));
  } catch (const std::exception&) {
    // Then no area is taken for this arena's floor.
  }
  return floors_[file] = floor;
}

TJudgingKind JudgingKindMade(const TJudgingSettingsRead& made, const std::string& runArena,
                             TArenaFloors& floors) {
  TJudgingKind kind{made.Trials, made.Heading, made.Seed, {}};
  for (const TJudgedArenaSetting& arena : made.Arenas) {
    const std::string name = ArenaName(arena.Name, runArena);
    // Named from elsewhere, the run's own arena is still found by the run's name of it.
    std::optional<std::string> floor = floors.FloorOf(arena.Name);
    if (!floor && name == ownArena) floor = floors.FloorOf(runArena);
    kind.Arenas.push_back(name + " from " + AreaName(arena.StartArea, floor));
  }
  return kind;
}

TJudgingKind JudgingKindAsked(const TPostEvaluationSettings& asked, const std::string& runArena,
                              TArenaFloors& floors) {
  TJudgingKind kind{asked.Trials, asked.Heading, asked.Seed, {}};
  const std::optional<TFloorRectangle> area = StartAreaOf(asked.StartArea);
  for (const std::string& file :
       asked.ArenaFiles.empty() ? std::vector{runArena} : asked.ArenaFiles) {
    const std::string start =
        area ? AreaName(StartAreaText(*area), floors.FloorOf(file)) : floorArea;
    kind.Arenas.push_back(ArenaName(file, runArena) + " from " + start);
  }
  return kind;
}

std::string JudgingDifference(const TJudgingKind& made, const TJudgingKind& asked) {
  std::vector<std::string> differences;
  AddDifference(differences, "trials per arena", std::to_string(made.Trials),
                std::to_string(asked.Trials));
  AddDifference(differences, "heading", made.Heading, asked.Heading);
  AddDifference(differences, "seed", std::to_string(made.Seed), std::to_string(asked.Seed));
  AddDifference(differences, "arenas", Joined(made.Arenas, ", "), Joined(asked.Arenas, ", "));
  return Joined(differences, "; ");
}

}  // namespace vantu
