#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "run/JudgedTrialsReport.h"
#include "run/PostEvaluationSettings.h"

namespace vantu {

// How a post-evaluation of a run's best robot was made, told apart as the runs of a study may
// differ: each arena by its file name, since a summary names it as the command that wrote it
// was given it (relative to where that ran), and the run's own arena and the floor as such, so
// that conditions evolved in different arenas and judged each in its own are alike.
struct TJudgingKind {
  int Trials = 0;
  std::string Heading;
  std::uint32_t Seed = 0;
  std::vector<std::string> Arenas;  // "NAME from AREA"

  bool operator==(const TJudgingKind&) const = default;
  // "20 trials per arena, heading random, seed 1, the run's arena from its floor"
  std::string Text() const;
};

// The floor of each arena file as a summary writes a start area, each file loaded once; none for
// a file that cannot be loaded or has no floor.
class TArenaFloors {
public:
  const std::optional<std::string>& FloorOf(const std::string& file);

private:
  std::map<std::string, std::optional<std::string>> floors_;
};

// The kind of the post-evaluation a summary tells of, of a run evolved in runArena.
TJudgingKind JudgingKindMade(const TJudgingSettingsRead& made, const std::string& runArena,
                             TArenaFloors& floors);

// The kind of the post-evaluation asked for, of a run evolved in runArena, with each arena's
// start area as evaluate resolves it: the floor when none is given.
TJudgingKind JudgingKindAsked(const TPostEvaluationSettings& asked, const std::string& runArena,
                              TArenaFloors& floors);

// What sets made apart from asked, as "trials per arena 5, not 20; ..."; empty when alike.
std::string JudgingDifference(const TJudgingKind& made, const TJudgingKind& asked);

}  // namespace vantu
