#pragma once

#include <string>
#include <vector>

namespace vantu {

// A worker process of an evaluation under MPI: loads the run's checkpoint and robot file and
// the arenas (the run's when none are named) as the first process does, then judges the
// trials it is sent until the first process says the evaluation is over. Writes nothing.
void ServeJudging(const std::string& runFolder, const std::vector<std::string>& arenaFiles);

}  // namespace vantu
