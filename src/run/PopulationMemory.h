#pragma once

#include <cstdint>

namespace vantu {

class TGenome;
struct TRunParameters;

// What a population would take, estimated from its first genome before the others are drawn:
// while the EA makes a generation it holds the old and the new population, and every
// individual holds its polynomials twice (genome and brain).
std::uint64_t EstimatedPopulationBytes(std::int64_t populationSize, const TGenome& genome);
// The machine's physical memory; 0 when the system does not say.
std::uint64_t PhysicalMemoryBytes();
// Throws EParameterError naming the population size box, with the estimate in the message,
// when the estimate exceeds the machine's memory.
void CheckPopulationFitsMemory(const TRunParameters& parameters, std::int64_t populationSize,
                               const TGenome& genome);

}  // namespace vantu
