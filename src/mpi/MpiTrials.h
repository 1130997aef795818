#pragma once

#include <vector>

#include "evolution/GenerationEvaluation.h"
#include "mpi/MpiWorkers.h"

namespace vantu {

// The run's side: every worker of the MPI world is a lane that evaluates the trials it is
// sent. Each lane is used by one thread at a time.
class TMpiTrials final : public TRemoteTrials {
public:
  // workers have started and loaded the run's files; they outlive this.
  explicit TMpiTrials(const TMpiWorkers& workers) : lanes_(LanesOf(workers)) {}

  int Lanes() const override { return static_cast<int>(lanes_.size()); }
  std::optional<TRemoteTrialResult> Run(int lane, const TRobot& robot, TRandom start,
                                        const TTrialPlan& plan,
                                        const std::atomic<bool>& cancelled) override;

private:
  static std::optional<TRemoteTrialResult> AwaitResult(TLane& lane, const TRobot& robot,
                                                       const std::atomic<bool>& cancelled);

  std::vector<TLane> lanes_;
};

}  // namespace vantu
