#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "run/PostEvaluation.h"
#include "run/PostEvaluationSettings.h"

namespace vantu {

// How the trials of a judged robot went, all arenas together.
struct TJudgedSummary {
  int Trials = 0;
  double Median = 0.0;
  double LowerQuartile = 0.0;  // the interquartile range runs from here to UpperQuartile
  double UpperQuartile = 0.0;
  double Mean = 0.0;
  double ShareAtMaximumTime = 0.0;  // of the trials that ran until the maximum time, 0 to 1
};

// What a robot was judged by, as its summary names it.
struct TJudgingSettings {
  std::string RunFolder;
  int Generation = 0;  // the best robot after this one
  TPostEvaluationSettings Asked;
};

// "Name: value" lines of the settings and of each arena with its start area.
std::vector<std::string> JudgingSettingLines(const TJudgingSettings& settings,
                                             const std::vector<TJudgingArena>& arenas);

// Quartiles interpolate linearly between the sorted fitnesses. Nothing but zeros without trials.
TJudgedSummary SummarizeJudgedTrials(const std::vector<TJudgedTrial>& trials);

// One line per trial under a header: trial, arena, start x y heading, fitness, termination,
// distance, time; separated by tabs.
std::vector<std::string> JudgedTrialTable(const std::vector<TJudgedTrial>& trials,
                                          const std::vector<TJudgingArena>& arenas);

// The summary with the settings that produced it, one "Name: value" a line.
std::vector<std::string> JudgedSummaryLines(const TJudgedSummary& summary,
                                            const std::vector<std::string>& settings);

// The summary of a file JudgedSummaryLines wrote, the settings aside. Throws EResultFileError
// naming the file, and the line where there is one, for a summary it cannot read.
TJudgedSummary ReadJudgedSummary(const std::filesystem::path& file);

}  // namespace vantu
