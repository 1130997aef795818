#pragma once

namespace vantu {

struct TRunParameters;

// A worker process of an MPI run: loads the run's files as the run does, then evaluates the
// trials the run sends until it says the run is over. Reports its own failures to the run.
void ServeTrials(const TRunParameters& parameters);

}  // namespace vantu
