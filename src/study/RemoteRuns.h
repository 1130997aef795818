#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vantu {

// How one run of a campaign ended this time.
enum class TRunOutcome { Done, Stopped, Failed, Busy };

struct TRunResult {
  TRunOutcome Outcome = TRunOutcome::Done;
  std::string Message;  // what stopped or failed it
};

// Other processes that make whole runs of a campaign, each process one run at a time; the
// process that hands them out keeps the campaign's state.
class TRemoteRuns {
public:
  virtual ~TRemoteRuns() = default;
  // Hands out the runs (their numbers in the campaign's share) in order while mayStart says
  // yes, telling started and finished of each; returns when every run handed out has ended.
  virtual void CarryOut(
      const std::vector<std::size_t>& runs, const std::function<bool()>& mayStart,
      const std::function<void(std::size_t run)>& started,
      const std::function<void(std::size_t run, const TRunResult&)>& finished) = 0;
};

}  // namespace vantu
