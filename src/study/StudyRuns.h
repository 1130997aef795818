#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "run/FitnessHistory.h"
#include "run/RunParameters.h"

namespace vantu {

// One run of a study, as its folder tells it.
struct TStudyRun {
  std::string Condition;
  std::string Seed;              // the run's "Rand seed:" as typed
  std::filesystem::path Folder;  // Run_<stamp>
  TRunParameters Parameters;     // from its checkpoint
  TFitnessHistory History;       // the generations evaluated
  int PopulationSize = 0;
  bool Finished = false;  // every action carried out and the run files written

  int Generations() const { return static_cast<int>(History.Maximum.size()); }
  // The highest maximum fitness of any generation and the first generation that reached it;
  // 0 for a run that evaluated none.
  double BestFitness() const;
  int GenerationOfBest() const;
  long long Evaluations() const { return static_cast<long long>(Generations()) * PopulationSize; }
};

// The runs of a study, grouped into conditions, each condition's runs in seed order.
struct TStudy {
  std::vector<std::string> Conditions;  // in name order
  // Per condition, the settings in which the study's runs differ, as "option=value", from its
  // first run (none when every run has the same).
  std::map<std::string, std::vector<std::string>> ConditionParameters;
  std::vector<TStudyRun> Runs;

  std::vector<const TStudyRun*> RunsOf(const std::string& condition) const;
};

// Every run folder (one holding a checkpoint) under the study folder. A campaign's runs
// (CONDITION/seed-S/Run_<stamp>) take their condition from their place; other runs are grouped
// by the parameters and files in which they differ, the seed aside. Throws std::runtime_error
// naming the folder when it holds no run, and naming the file for a run that cannot be read.
TStudy ReadStudy(const std::filesystem::path& StudyFolder);

}  // namespace vantu
