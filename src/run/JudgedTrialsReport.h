#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/PostEvaluation.h"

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
  int Trials = 20;     // in each arena
  std::string Heading = "random";
  std::uint32_t Seed = 1;
};

// "Evaluation_Gen_<generation>": where a run's best robot is judged, inside the run folder.
std::string JudgingFolderName(int generation);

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

}  // namespace vantu
