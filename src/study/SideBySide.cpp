#include "study/SideBySide.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vantu {

int ThreadsForNextRun(int freeThreads, std::size_t runsLeft) {
  if (runsLeft >= static_cast<std::size_t>(freeThreads)) return 1;
  return freeThreads / static_cast<int>(runsLeft);
}

void RunSideBySide(std::size_t runs, int jobs, const std::function<bool()>& mayStart,
                   const std::function<void(std::size_t run, int threads)>& work) {
  std::mutex mutex;
  std::condition_variable freed;
  int freeThreads = jobs;
  std::vector<std::jthread> started;
  std::unique_lock lock(mutex);
  for (std::size_t next = 0; next < runs; ++next) {
    freed.wait(lock, [&] { return freeThreads > 0; });
    if (!mayStart()) break;
    const int threads = ThreadsForNextRun(freeThreads, runs - next);
    freeThreads -= threads;
    started.emplace_back([&, next, threads] {
      work(next, threads);
      const std::lock_guard done(mutex);
      freeThreads += threads;
      freed.notify_one();
    });
  }
  lock.unlock();
  started.clear();  // joins
}

}  // namespace vantu
