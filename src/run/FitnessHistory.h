#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantu {

// The maximum and average fitness of every generation of a run, read back from its files.
struct TFitnessHistory {
  std::vector<double> Maximum;  // element g - 1 for generation g
  std::vector<double> Average;
};

// Reads MaxFitness_<stamp>.txt and AvgFitness_<stamp>.txt of a run folder. Throws
// EResultFileError naming the file and line when one is missing, out of order or malformed.
TFitnessHistory ReadFitnessHistory(const std::filesystem::path& RunFolder);

// The same from the lines of those files as a checkpoint keeps them; errors name Source.
TFitnessHistory FitnessHistoryOfLines(const std::filesystem::path& Source,
                                      const std::vector<std::string>& MaximumLines,
                                      const std::vector<std::string>& AverageLines);

}  // namespace vantu
