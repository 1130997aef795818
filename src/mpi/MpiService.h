#pragma once

#include <functional>
#include <vector>

#include "mpi/ProcessIdentity.h"

namespace vantu {

// How a worker answers a request of the first process.
using TRequestAnswer = std::function<std::vector<char>(const std::vector<char>& request)>;

// A worker process: load loads what the work needs, names the files it loaded in identity and
// gives the answer to requests. The first process is told whether loading succeeded and who
// this process is; then every request is answered until the first process says the work is
// over. Throws when an answer fails.
void ServeRequests(const std::function<TRequestAnswer(TProcessIdentity& identity)>& load);

}  // namespace vantu
