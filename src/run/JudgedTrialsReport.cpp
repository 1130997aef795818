#include "run/JudgedTrialsReport.h"

#include <algorithm>
#include <numeric>

#include "definitions/TextConversion.h"
#include "foundations/TextFormat.h"
#include "run/Replay.h"
#include "run/ResultFileReader.h"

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

const char* const trialsName = "Trials: ";
const char* const medianName = "Median fitness: ";
const char* const quartilesName = "Interquartile range: ";
const char* const meanName = "Mean fitness: ";
const char* const maximumTimeName = "Reached the maximum time: ";

// The number after name on line i, up to the first blank; each name once.
double summaryNumber(const TResultFileLines& file, std::size_t i, const std::string& name,
                     bool& found) {
  if (found) throw file.ErrorAt(i, name + "given twice");
  found = true;
  const std::string value = file.Lines()[i].substr(name.size());
  try {
    return TextToReal(value.substr(0, value.find(' ')));
  } catch (const EConvertError& error) {
    throw file.ErrorAt(i, error.what());
  }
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

std::vector<std::string> JudgingSettingLines(const TJudgingSettings& settings,
                                             const std::vector<TJudgingArena>& arenas) {
  std::vector<std::string> lines{
      "Run: " + settings.RunFolder,
      "Best robot after generation: " + std::to_string(settings.Generation),
      "Trials per arena: " + std::to_string(settings.Asked.Trials),
      "Start heading: " + settings.Asked.Heading, "Seed: " + std::to_string(settings.Asked.Seed)};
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
  lines.push_back(trialsName + std::to_string(summary.Trials));
  lines.push_back(medianName + RealToText(summary.Median));
  lines.push_back(quartilesName + RealToText(summary.LowerQuartile) + " to " +
                  RealToText(summary.UpperQuartile));
  lines.push_back(meanName + RealToText(summary.Mean));
  lines.push_back(maximumTimeName + FormatFixed(100 * summary.ShareAtMaximumTime, 1) + " %");
  return lines;
}

TJudgedSummary ReadJudgedSummary(const std::filesystem::path& file) {
  const TResultFileLines lines(file);
  TJudgedSummary summary;
  bool found[5] = {};
  const auto startsWith = [&](std::size_t i, const char* name) {
    return lines.Lines()[i].rfind(name, 0) == 0;
  };
  for (std::size_t i = 0; i < lines.Lines().size(); ++i) {
    if (startsWith(i, trialsName)) {
      const double trials = summaryNumber(lines, i, trialsName, found[0]);
      if (!(trials >= 0 && trials <= 1e9)) throw lines.ErrorAt(i, "not a number of trials");
      summary.Trials = static_cast<int>(trials);
    } else if (startsWith(i, medianName)) {
      summary.Median = summaryNumber(lines, i, medianName, found[1]);
    } else if (startsWith(i, quartilesName)) {
      summary.LowerQuartile = summaryNumber(lines, i, quartilesName, found[2]);
      const std::string& line = lines.Lines()[i];
      const std::size_t to = line.find(" to ");
      if (to == std::string::npos) throw lines.ErrorAt(i, "\"LOW to HIGH\" expected");
      bool upper = false;
      summary.UpperQuartile = summaryNumber(lines, i, line.substr(0, to + 4), upper);
    } else if (startsWith(i, meanName)) {
      summary.Mean = summaryNumber(lines, i, meanName, found[3]);
    } else if (startsWith(i, maximumTimeName)) {
      summary.ShareAtMaximumTime = summaryNumber(lines, i, maximumTimeName, found[4]) / 100.0;
    }
  }
  for (const bool given : found) {
    if (!given) throw lines.Error("not a post-evaluation summary: a line is missing");
  }
  return summary;
}

}  // namespace vantu
