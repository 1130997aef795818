#include "run/PopulationMemory.h"

#include <unistd.h>

#include <algorithm>

#include "brain/Polynomial.h"
#include "foundations/TextFormat.h"
#include "run/RunParameterChecks.h"

namespace vantu {

namespace {

// A robot without its polynomials: body, sensors, brain and behaviors. The example robots
// take well below this (the memory benchmark reports them).
constexpr double robotBytesBesidesPolynomials = 64.0 * 1024.0;

std::string Gigabytes(double bytes) { return FormatFixed(bytes / 1e9, 1) + " GB"; }

}  // namespace

std::uint64_t EstimatedPopulationBytes(std::int64_t populationSize, std::int64_t genomeTerms,
                                       int degree) {
  const double polynomialBytes = 2.0 * static_cast<double>(genomeTerms) *
                                 static_cast<double>(TPolynomialTermList::BytesPerTerm(degree));
  // The old and the new generation, the prototype and the best robot.
  const double robots = 2.0 * static_cast<double>(populationSize) + 2.0;
  const double bytes = robots * (robotBytesBesidesPolynomials + polynomialBytes);
  return bytes >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(bytes);
}

std::uint64_t PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

void CheckPopulationFitsMemory(const TRunParameters& parameters, std::int64_t populationSize,
                               std::int64_t genomeTerms, int degree) {
  const std::uint64_t machine = PhysicalMemoryBytes();
  const std::uint64_t needed = EstimatedPopulationBytes(populationSize, genomeTerms, degree);
  if (machine == 0 || needed <= machine) return;
  throw EParameterError(
      BoxOf(&TRunParameters::PopulationSize),
      "'" + parameters.PopulationSize + "' individuals of " + std::to_string(genomeTerms) +
          " polynomial terms each (degree '" + parameters.PolynomialDegree + "') would need about " +
          Gigabytes(static_cast<double>(needed)) + " of memory; this machine has " +
          Gigabytes(static_cast<double>(machine)));
}

}  // namespace vantu
