#pragma once

#include <vector>

#include "mpi/MpiWorkers.h"
#include "run/PostEvaluation.h"

namespace vantu {

// The evaluation's side: every worker of the MPI world is a lane that judges the trials it is
// sent. Each lane is used by one thread at a time.
class TMpiJudging final : public TRemoteJudging {
public:
  // workers have started and loaded the evaluation's files; they outlive this.
  explicit TMpiJudging(const TMpiWorkers& workers) : lanes_(LanesOf(workers)) {}

  int Lanes() const override { return static_cast<int>(lanes_.size()); }
  TJudgedTrial Run(int lane, const TRobot& robot, const TJudgedStart& start) override;

private:
  std::vector<TLane> lanes_;
};

}  // namespace vantu
