#include "brain/BehaviorFormulas.h"

#include "brain/Brain.h"

namespace vantu {

namespace {

std::string formulaOf(const TBehavior& behavior) {
  const TStateVariables& variables = *behavior.StateVariables;
  // An index the behavior has no variable for keeps its plain name rather than failing.
  return behavior.UtilityFunction->TextWith([&](int index) {
    return index >= 1 && index <= variables.Count() && !variables.Item(index).Name.empty()
               ? variables.Item(index).Name
               : DefaultVariableName(index);
  });
}

void addList(const TBehaviorList& list, int depth, std::vector<TBehaviorFormula>& formulas) {
  for (int i = 1; i <= list.Count(); ++i) {
    const TBehavior& behavior = list.Item(i);
    formulas.push_back({behavior.Name, depth, !behavior.HasSubBehaviors(), formulaOf(behavior)});
    if (behavior.HasSubBehaviors()) addList(*behavior.SubBehaviors, depth + 1, formulas);
  }
}

}  // namespace

std::vector<TBehaviorFormula> BehaviorFormulas(const TBrain& Brain) {
  std::vector<TBehaviorFormula> formulas;
  if (Brain.Behaviors) addList(*Brain.Behaviors, 0, formulas);
  return formulas;
}

}  // namespace vantu
