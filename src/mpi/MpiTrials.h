#pragma once

#include <cstdint>
#include <vector>

#include "evolution/GenerationEvaluation.h"
#include "mpi/MpiLink.h"
#include "mpi/ProcessIdentity.h"

namespace vantu {

// The run's side: every other process of the MPI world is a lane that evaluates the trials
// it is sent. Each lane is used by one thread at a time.
class TMpiTrials final : public TRemoteTrials {
public:
  explicit TMpiTrials(int worldSize);
  // Ends the workers, as Finish does.
  ~TMpiTrials() override;

  // Waits until every worker has said whether it started; throws naming the first one that
  // could not, or that loaded other files or runs another version than run, this process.
  void AwaitWorkers(const TProcessIdentity& run);

  int Lanes() const override { return static_cast<int>(lanes_.size()); }
  std::optional<TRemoteTrialResult> Run(int lane, const TRobot& robot, TRandom start,
                                        const TTrialPlan& plan,
                                        const std::atomic<bool>& cancelled) override;
  // Tells every worker that the run is over, once all have reported their start.
  void Finish();

private:
  struct TLane {
    TMpiLink Link;
    bool Reported = false;  // whether its worker said if it started
    std::uint64_t LastTrial = 0;
  };

  static std::optional<TRemoteTrialResult> AwaitResult(TLane& lane, const TRobot& robot,
                                                       const std::atomic<bool>& cancelled);

  std::vector<TLane> lanes_;
  bool finished_ = false;
};

}  // namespace vantu
