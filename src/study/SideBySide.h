#pragma once

#include <cstddef>
#include <functional>

namespace vantu {

// The threads a run started now gets: one while there are at least as many runs left as free
// threads, so that whole runs go side by side; otherwise an even share of the free threads.
int ThreadsForNextRun(int freeThreads, std::size_t runsLeft);

// Carries out runs 0 to runs - 1 in order on jobs threads in all: each run is started on a
// thread of its own with work(run, threads) once threads of the jobs are free. Runs are no
// longer started once mayStart says no; returns when every started run has returned. work must
// not throw.
void RunSideBySide(std::size_t runs, int jobs, const std::function<bool()>& mayStart,
                   const std::function<void(std::size_t run, int threads)>& work);

}  // namespace vantu
