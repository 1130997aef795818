#include "run/PopulationMemory.h"

#include <unistd.h>

#include "brain/Genome.h"
#include "brain/LirraBrainGenes.h"
#include "foundations/TextFormat.h"
#include "run/RunParameterChecks.h"

namespace vantu {

namespace {

// A robot without its polynomials: body, sensors, brain and behaviors. The example robots
// take well below this with their polynomials (the memory benchmark reports them).
constexpr double robotBytesBesidesPolynomials = 64.0 * 1024.0;

struct TGenomeSize {
  std::int64_t Terms = 0;
  double Bytes = 0.0;
};

TGenomeSize SizeOf(const TGenome& genome) {
  TGenomeSize size;
  for (int k = 1; k <= genome.GetNumberOfGenes(); ++k) {
    const auto* gene = dynamic_cast<const TLirraGene*>(&genome.GetGene(k));
    if (gene == nullptr) continue;
    size.Terms += gene->Polynomial->Terms.Count();
    size.Bytes +=
        static_cast<double>(gene->Polynomial->Terms.StorageBytes() + gene->Polynomial->Text.size());
  }
  return size;
}

std::string Gigabytes(double bytes) { return FormatFixed(bytes / 1e9, 1) + " GB"; }

}  // namespace

std::uint64_t EstimatedPopulationBytes(std::int64_t populationSize, const TGenome& genome) {
  // The old and the new generation, the prototype and the best robot.
  const double robots = 2.0 * static_cast<double>(populationSize) + 2.0;
  const double bytes = robots * (robotBytesBesidesPolynomials + 2.0 * SizeOf(genome).Bytes);
  return bytes >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(bytes);
}

std::uint64_t PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

void CheckPopulationFitsMemory(const TRunParameters& parameters, std::int64_t populationSize,
                               const TGenome& genome) {
  const std::uint64_t machine = PhysicalMemoryBytes();
  const std::uint64_t needed = EstimatedPopulationBytes(populationSize, genome);
  if (machine == 0 || needed <= machine) return;
  throw EParameterError(
      BoxOf(&TRunParameters::PopulationSize),
      "'" + parameters.PopulationSize + "' individuals of " + std::to_string(SizeOf(genome).Terms) +
          " polynomial terms each (degree '" + parameters.PolynomialDegree +
          "') would need about " + Gigabytes(static_cast<double>(needed)) +
          " of memory; this machine has " + Gigabytes(static_cast<double>(machine)));
}

}  // namespace vantu
