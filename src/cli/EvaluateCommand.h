#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "run/PostEvaluation.h"
#include "run/RunParameters.h"

namespace vantu {

// vantu-cli evaluate RUN_FOLDER [--generation N] [--trials K] [--start-area X0 Y0 X1 Y1]
//                   [--heading random|file] [--arena FILE]... [--seed S] [--jobs N] [--out DIR]
struct TEvaluateOptions {
  std::string RunFolder;
  std::optional<int> Generation;  // none: the latest
  int Trials = 20;                // in each arena
  std::vector<double> StartArea;  // X0 Y0 X1 Y1; empty: each arena's floor
  std::string Heading = "random";
  std::vector<std::string> ArenaFiles;  // empty: the run's
  std::uint32_t Seed = 1;
  int Jobs = DefaultJobs();
  std::string Out;                   // empty: RUN_FOLDER/Evaluation_Gen_<N>
  TRemoteJudging* Remote = nullptr;  // other processes judging trials too, if any
};

// Judges the best robot after a generation of the run by many trials from drawn start poses,
// and writes into the out folder the trial table, a summary, the paths on each arena and the
// distribution of fitness. The run itself stays as it was. Prints the folder; returns the exit
// code.
int RunEvaluateCommand(const TEvaluateOptions& Options, std::ostream& out, std::ostream& err);

}  // namespace vantu
