#include "run/JudgedTrialsReport.h"

#include <algorithm>
#include <numeric>

#include "definitions/TextConversion.h"
#include "foundations/TextFormat.h"
#include "run/Replay.h"

namespace vantu {

namespace {

// The q-quantile of sorted values, between the two nearest ones.
double quantile(const std::vector<double>& sorted, double q) {
  const double position = q * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(position);
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  const double fraction = position - static_cast<double>(below);
  return sorted[below] + fraction * (sorted[above] - sorted[below]);
}

}  // namespace

TJudgedSummary SummarizeJudgedTrials(const std::vector<TJudgedTrial>& trials) {
  TJudgedSummary summary;
  summary.Trials = static_cast<int>(trials.size());
  if (trials.empty()) return summary;
  std::vector<double> fitness;
  int atMaximumTime = 0;
  for (const TJudgedTrial& trial : trials) {
    fitness.push_back(trial.Fitness);
    if (trial.Termination == teMaximumTime) ++atMaximumTime;
  }
  std::sort(fitness.begin(), fitness.end());
  summary.Median = quantile(fitness, 0.5);
  summary.LowerQuartile = quantile(fitness, 0.25);
  summary.UpperQuartile = quantile(fitness, 0.75);
  summary.Mean = std::accumulate(fitness.begin(), fitness.end(), 0.0) / summary.Trials;
  summary.ShareAtMaximumTime = static_cast<double>(atMaximumTime) / summary.Trials;
  return summary;
}

std::vector<std::string> JudgedTrialTable(const std::vector<TJudgedTrial>& trials,
                                          const std::vector<TJudgingArena>& arenas) {
  std::vector<std::string> lines{
      "trial\tarena\tstart x\tstart y\tstart heading\tfitness\ttermination\tdistance\ttime"};
  for (const TJudgedTrial& trial : trials) {
    lines.push_back(std::to_string(trial.Trial) + '\t' +
                    arenas[static_cast<std::size_t>(trial.Arena)].Name + '\t' +
                    FormatFixed(trial.Start.X, 4) + '\t' + FormatFixed(trial.Start.Y, 4) + '\t' +
                    FormatFixed(trial.Start.Heading, 4) + '\t' + RealToText(trial.Fitness) + '\t' +
                    TerminationText(trial.Termination) + '\t' + FormatFixed(trial.Distance, 3) +
                    '\t' + FormatFixed(trial.Time, 3));
  }
  return lines;
}

std::string JudgingFolderName(int generation) {
  return "Evaluation_Gen_" + std::to_string(generation);
}

std::vector<std::string> JudgingSettingLines(const TJudgingSettings& settings,
                                             const std::vector<TJudgingArena>& arenas) {
  std::vector<std::string> lines{
      "Run: " + settings.RunFolder,
      "Best robot after generation: " + std::to_string(settings.Generation),
      "Trials per arena: " + std::to_string(settings.Trials), "Start heading: " + settings.Heading,
      "Seed: " + std::to_string(settings.Seed)};
  for (const TJudgingArena& arena : arenas) {
    const TFloorRectangle& a = arena.Area;
    lines.push_back("Arena: " + arena.Name + ", start area " + RealToText(a.Left) + " " +
                    RealToText(a.Bottom) + " " + RealToText(a.Right) + " " + RealToText(a.Top));
  }
  return lines;
}

std::vector<std::string> JudgedSummaryLines(const TJudgedSummary& summary,
                                            const std::vector<std::string>& settings) {
  std::vector<std::string> lines = settings;
  lines.push_back("Trials: " + std::to_string(summary.Trials));
  lines.push_back("Median fitness: " + RealToText(summary.Median));
  lines.push_back("Interquartile range: " + RealToText(summary.LowerQuartile) + " to " +
                  RealToText(summary.UpperQuartile));
  lines.push_back("Mean fitness: " + RealToText(summary.Mean));
  lines.push_back("Reached the maximum time: " + FormatFixed(100 * summary.ShareAtMaximumTime, 1) +
                  " %");
  return lines;
}

}  // namespace vantu
