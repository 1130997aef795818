#pragma once

#include <cstdint>

namespace vantu {

struct TRunParameters;

// What a population would take, estimated before anything is drawn: while the EA makes a
// generation it holds the old and the new population, and every individual holds its
// polynomials twice (genome and brain).
std::uint64_t EstimatedPopulationBytes(std::int64_t populationSize, std::int64_t genomeTerms,
                                       int degree);
// The machine's physical memory; 0 when the system does not say.
std::uint64_t PhysicalMemoryBytes();
// Throws EParameterError naming the population size box, with the estimate in the message,
// when the estimate exceeds the machine's memory.
void CheckPopulationFitsMemory(const TRunParameters& parameters, std::int64_t populationSize,
                               std::int64_t genomeTerms, int degree);

}  // namespace vantu
