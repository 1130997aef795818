// Reads pairs of samples, one pair a line ("1 2 3 | 4 5 6"), and prints for each the
// Mann-Whitney U, its two-sided p-value and whether it is exact, for the comparison with SciPy.
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "study/Statistics.h"

int main() {
  std::string line;
  std::cout << std::setprecision(17);
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::vector<double> samples[2];
    int side = 0;
    for (std::string word; words >> word;) {
      if (word == "|") {
        side = 1;
      } else {
        samples[side].push_back(std::stod(word));
      }
    }
    const vantu::TMannWhitney test = vantu::MannWhitneyU(samples[0], samples[1]);
    std::cout << test.U << ' ' << test.PValue << ' ' << (test.Exact ? "exact" : "asymptotic")
              << '\n';
  }
}
