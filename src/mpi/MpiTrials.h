#pragma once

#include <cstdint>
#include <vector>

#include "evolution/GenerationEvaluation.h"
#include "mpi/MpiLink.h"

namespace vantu {

// The run's side: every other process of the MPI world is a lane that evaluates the trials
// it is sent. Each lane is used by one thread at a time.
class TMpiTrials final : public TRemoteTrials {
public:
  explicit TMpiTrials(int worldSize);
  // Ends the workers, as Finish does.
  ~TMpiTrials() override;

  int Lanes() const override { return static_cast<int>(lanes_.size()); }
  std::optional<TRemoteTrialResult> Run(int lane, const TRobot& robot, TRandom start,
                                        const std::atomic<bool>& cancelled) override;
  // Tells every worker that the run is over, once all have reported their start.
  void Finish();

private:
  struct TLane {
    TMpiLink Link;
    bool Reported = false;  // whether its worker said if it started
    bool Started = false;
    std::uint64_t LastTrial = 0;
  };

  // Whether the lane's worker started; throws its reason when it could not.
  static bool AwaitStart(TLane& lane, const std::atomic<bool>& cancelled);
  static std::optional<TRemoteTrialResult> AwaitResult(TLane& lane, const TRobot& robot,
                                                       const std::atomic<bool>& cancelled);

  std::vector<TLane> lanes_;
  bool finished_ = false;
};

}  // namespace vantu
