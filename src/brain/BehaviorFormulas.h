#pragma once

#include <string>
#include <vector>

namespace vantu {

class TBrain;

// One behavior of a brain with its utility polynomial written over the names its robot file
// gives the state variables.
struct TBehaviorFormula {
  std::string Name;
  int Depth = 0;  // 0 for the top-level behaviors
  bool IsLeaf = true;
  std::string Formula;
};

// Every behavior of the brain in pre-order, as the replay files list them.
std::vector<TBehaviorFormula> BehaviorFormulas(const TBrain& Brain);

}  // namespace vantu
