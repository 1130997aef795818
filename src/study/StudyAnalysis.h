#pragma once

#include <string>
#include <vector>

#include "study/Statistics.h"
#include "study/StudyRuns.h"

namespace vantu {

// Two conditions' final best fitness compared: the Mann-Whitney U test, its p-value corrected
// with Holm's method over every pair of the study, and A12 (the first against the second).
struct TConditionComparison {
  std::string First;
  std::string Second;
  TMannWhitney Test;
  double HolmPValue = 1.0;
  double A12 = 0.5;
};

// How soon a condition's runs reached a fitness: per run the first generation whose best
// reached it, 0 for a run that never did.
struct TTargetReach {
  double Target = 0.0;
  std::vector<std::vector<int>> GenerationsNeeded;  // per condition, per run
};

// The numbers of a study's report.
struct TStudyAnalysis {
  std::vector<TDescription> FinalBest;  // per condition: the runs' best fitness
  std::vector<TConditionComparison> Comparisons;
  std::vector<TTargetReach> Targets;
  std::vector<const TStudyRun*> BestRuns;  // per condition, the run of highest best fitness
};

// Targets: those given, or the quartiles of every run's best fitness.
TStudyAnalysis AnalyzeStudy(const TStudy& Study, std::vector<double> Targets = {});

// Per condition and generation (element g - 1 for generation g), the median and quartiles of
// the runs' maximum (Best true) or average fitness, over the runs that reached the generation.
struct TConditionCurve {
  std::vector<double> Median, LowerQuartile, UpperQuartile;
};
TConditionCurve ConditionCurve(const std::vector<const TStudyRun*>& Runs, bool Best);

}  // namespace vantu
