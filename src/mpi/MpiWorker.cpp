#include "mpi/MpiWorker.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "agent/Robot.h"
#include "mpi/MpiLink.h"
#include "mpi/MpiService.h"
#include "mpi/TrialMessages.h"
#include "run/RunInitialization.h"
#include "simulation/TrialPlan.h"

namespace vantu {

namespace {

class TTrialWorker {
public:
  explicit TTrialWorker(TInitializedRun run) : run_(std::move(run)) {}

  // A trial request in, its reply out.
  std::vector<char> Evaluate(const std::vector<char>& message);

private:
  bool CancelArrived(std::uint64_t number);

  TInitializedRun run_;
  TMpiLink runLink_{0};
  unsigned steps_ = 0;
};

bool TTrialWorker::CancelArrived(std::uint64_t number) {
  // A look costs about as much as a step of a small robot: every step would slow trials
  // noticeably, every 64th keeps a cancelled one short.
  constexpr unsigned stepsBetweenLooks = 64;
  if (++steps_ % stepsBetweenLooks != 0) return false;
  // Cancellations of trials that ended already are dropped on the way.
  while (const auto cancel = runLink_.TryReceive(TMessageTag::Cancel)) {
    if (ReadNumber(*cancel) == number) return true;
  }
  return false;
}

std::vector<char> TTrialWorker::Evaluate(const std::vector<char>& message) {
  TTrialRequest request = ReadRequest(message, *run_.Prototype);
  TRobot& robot = *request.Robot;
  TRandom random = request.Start;
  TTrialEnd end = TTrialEnd::Evaluated;
  std::string error;
  try {
    const bool ended = RunTrials(robot, {*run_.Arena, run_.SimulationParameters}, request.Plan,
                                 random, [&] { return !CancelArrived(request.Number); });
    if (!ended) end = TTrialEnd::Cancelled;
  } catch (const std::exception& failure) {
    end = TTrialEnd::Failed;
    error = *failure.what() ? failure.what() : "A trial failed";
  }
  return WriteReply(request.Number, end, random, error, robot);
}

}  // namespace

void ServeTrials(const TRunParameters& parameters) {
  ServeRequests([&](TProcessIdentity& identity) -> TRequestAnswer {
    auto worker = std::make_shared<TTrialWorker>(InitializeRun(parameters));
    identity = IdentityOf(parameters);
    return [worker](const std::vector<char>& request) { return worker->Evaluate(request); };
  });
}

}  // namespace vantu
