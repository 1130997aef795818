#include "run/FitnessSummary.h"

#include <algorithm>

#include "foundations/TextFormat.h"

namespace vantu {

namespace {

// Adds generation g's values of every run that reached it, in run order.
void addGeneration(TFitnessSpread& spread, const std::vector<TFitnessHistory>& runs,
                   std::vector<double> TFitnessHistory::*series, std::size_t g) {
  double sum = 0.0;
  double low = 0.0;
  double high = 0.0;
  int count = 0;
  for (const TFitnessHistory& run : runs) {
    const std::vector<double>& values = run.*series;
    if (g >= values.size()) continue;
    sum += values[g];
    low = count == 0 ? values[g] : std::min(low, values[g]);
    high = count == 0 ? values[g] : std::max(high, values[g]);
    ++count;
  }
  spread.Mean.push_back(sum / count);
  spread.Minimum.push_back(low);
  spread.Maximum.push_back(high);
}

std::string csvFields(const TFitnessSpread& spread, std::size_t g) {
  return FormatFixed(spread.Mean[g], 6) + "," + FormatFixed(spread.Minimum[g], 6) + "," +
         FormatFixed(spread.Maximum[g], 6);
}

}  // namespace

TFitnessSummary SummarizeRuns(const std::vector<TFitnessHistory>& Runs) {
  TFitnessSummary summary;
  std::size_t generations = 0;
  for (const TFitnessHistory& run : Runs) generations = std::max(generations, run.Maximum.size());
  for (std::size_t g = 0; g < generations; ++g) {
    summary.Runs.push_back(
        static_cast<int>(std::count_if(Runs.begin(), Runs.end(), [&](const TFitnessHistory& run) {
          return g < run.Maximum.size();
        })));
    addGeneration(summary.Best, Runs, &TFitnessHistory::Maximum, g);
    addGeneration(summary.Average, Runs, &TFitnessHistory::Average, g);
  }
  return summary;
}

std::vector<std::string> FitnessSummaryCsv(const TFitnessSummary& Summary) {
  std::vector<std::string> lines{
      "generation,runs,best_mean,best_min,best_max,average_mean,average_min,average_max"};
  for (std::size_t g = 0; g < Summary.Runs.size(); ++g) {
    lines.push_back(std::to_string(g + 1) + "," + std::to_string(Summary.Runs[g]) + "," +
                    csvFields(Summary.Best, g) + "," + csvFields(Summary.Average, g));
  }
  return lines;
}

}  // namespace vantu
