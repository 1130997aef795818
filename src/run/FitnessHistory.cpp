#include "run/FitnessHistory.h"

#include <string>

#include "run/ResultFileReader.h"

namespace vantu {

namespace {

// "generation fitness" lines, generations 1, 2, ... in order, up to the closing blank line.
std::vector<double> readFitnessFile(const std::filesystem::path& file) {
  const TResultFileLines lines(file);
  std::vector<double> fitness;
  for (std::size_t i = 0; i < lines.Lines().size() && !IsBlankLine(lines.Lines()[i]); ++i) {
    const std::vector<double> numbers = lines.Numbers(i);
    if (numbers.size() != 2 || numbers[0] != static_cast<double>(fitness.size() + 1)) {
      throw lines.ErrorAt(i, "\"" + std::to_string(fitness.size() + 1) + " <fitness>\" expected");
    }
    fitness.push_back(numbers[1]);
  }
  return fitness;
}

}  // namespace

TFitnessHistory ReadFitnessHistory(const std::filesystem::path& RunFolder) {
  TFitnessHistory history{readFitnessFile(FindResultFile(RunFolder, "MaxFitness_")),
                          readFitnessFile(FindResultFile(RunFolder, "AvgFitness_"))};
  if (history.Maximum.size() != history.Average.size()) {
    throw EResultFileError(RunFolder.string() +
                           ": the maximum and average fitness files cover different generations");
  }
  return history;
}

}  // namespace vantu
