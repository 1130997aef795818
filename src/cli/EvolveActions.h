#pragma once

#include <string>
#include <vector>

namespace vantu {

// One user action of a scripted evolution: Run until a pause after a number of evaluated
// generations, or Inspect the best robot. End always follows the list.
struct TEvolveAction {
  enum class TKind { Run, Inspect };
  TKind Kind = TKind::Run;
  int Generations = 0;  // for Run

  bool operator==(const TEvolveAction&) const = default;
};

// Parses "run:N,inspect,run:M"; throws ECommandError with a clear message for anything else,
// for N below 1, and for an inspect before the first run.
std::vector<TEvolveAction> ParseEvolveActions(const std::string& list);

}  // namespace vantu
