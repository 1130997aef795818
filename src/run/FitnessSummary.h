#pragma once

#include <string>
#include <vector>

#include "run/FitnessHistory.h"

namespace vantu {

// One fitness series over several runs, per generation (element g - 1 for generation g), taken
// over the runs that reached that generation.
struct TFitnessSpread {
  std::vector<double> Mean;
  std::vector<double> Minimum;
  std::vector<double> Maximum;
};

// The maximum and average fitness of several runs (seeds) side by side.
struct TFitnessSummary {
  std::vector<int> Runs;   // per generation: how many runs reached it
  TFitnessSpread Best;     // of the runs' maximum fitness
  TFitnessSpread Average;  // of the runs' average fitness
};

TFitnessSummary SummarizeRuns(const std::vector<TFitnessHistory>& Runs);

// The summary as comma-separated lines with a header line, one line per generation.
std::vector<std::string> FitnessSummaryCsv(const TFitnessSummary& Summary);

}  // namespace vantu
