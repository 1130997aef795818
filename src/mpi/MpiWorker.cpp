#include "mpi/MpiWorker.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "agent/Robot.h"
#include "mpi/MpiLink.h"
#include "mpi/ProcessIdentity.h"
#include "mpi/TrialMessages.h"
#include "run/RunInitialization.h"
#include "simulation/TrialPlan.h"

namespace vantu {

namespace {

class TTrialWorker {
public:
  explicit TTrialWorker(const TInitializedRun& run) : run_(run) {}

  // A trial request in, its reply out.
  std::vector<char> Evaluate(const std::vector<char>& message);

private:
  bool CancelArrived(std::uint64_t number);

  const TInitializedRun& run_;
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

void Serve(TTrialWorker& worker) {
  const TMpiLink run(0);
  while (true) {
    if (run.TryReceive(TMessageTag::End)) return;
    if (const auto request = run.TryReceive(TMessageTag::Trial)) {
      run.Send(TMessageTag::Result, worker.Evaluate(*request));
    } else {
      run.TryReceive(TMessageTag::Cancel);  // for a trial that has ended
      PauseBetweenLooks();
    }
  }
}

}  // namespace

void ServeTrials(const TRunParameters& parameters) {
  const TMpiLink run(0);
  std::optional<TInitializedRun> initialized;
  TProcessIdentity identity;
  std::string failure;
  try {
    initialized = InitializeRun(parameters);
    identity = IdentityOf(parameters);
  } catch (const std::exception& error) {
    failure = error.what();
    if (failure.empty()) failure = "its files could not be loaded";
  }
  run.Send(TMessageTag::Ready, WriteReady(failure, identity));
  if (!initialized) {
    // The run reports the failure if it needs this worker; it still ends it.
    run.Receive(TMessageTag::End, [] { return false; });
    return;
  }
  TTrialWorker worker(*initialized);
  Serve(worker);
}

}  // namespace vantu
