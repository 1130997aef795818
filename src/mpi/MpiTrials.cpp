#include "mpi/MpiTrials.h"

#include <stdexcept>
#include <string>

#include "agent/Robot.h"
#include "mpi/TrialMessages.h"

namespace vantu {

namespace {

std::string ProcessName(const TMpiLink& link) {
  return "MPI process " + std::to_string(link.Rank());
}

}  // namespace

TMpiTrials::TMpiTrials(int worldSize) {
  for (int rank = 1; rank < worldSize; ++rank) lanes_.push_back({TMpiLink(rank)});
}

TMpiTrials::~TMpiTrials() {
  try {
    Finish();
  } catch (...) {
    // The run's files are written already; a worker that cannot be told ends with the world.
  }
}

void TMpiTrials::AwaitWorkers(const TProcessIdentity& run) {
  for (TLane& lane : lanes_) {
    const auto report = lane.Link.Receive(TMessageTag::Ready, [] { return false; });
    lane.Reported = true;
    TProcessIdentity worker;
    const std::string failure = ReadReady(*report, worker);
    if (!failure.empty()) {
      throw std::runtime_error(ProcessName(lane.Link) + " could not start the run: " + failure);
    }
    const std::string difference = IdentityDifference(run, worker, lane.Link.Rank());
    if (!difference.empty()) throw std::runtime_error(difference);
  }
}

std::optional<TRemoteTrialResult> TMpiTrials::Run(int lane, const TRobot& robot, TRandom start,
                                                  const TTrialPlan& plan,
                                                  const std::atomic<bool>& cancelled) {
  TLane& used = lanes_.at(static_cast<std::size_t>(lane - 1));
  ++used.LastTrial;
  used.Link.Send(TMessageTag::Trial, WriteRequest(used.LastTrial, start, plan, robot));
  return AwaitResult(used, robot, cancelled);
}

std::optional<TRemoteTrialResult> TMpiTrials::AwaitResult(TLane& lane, const TRobot& robot,
                                                          const std::atomic<bool>& cancelled) {
  bool cancelSent = false;
  // Every trial sent is answered, cancelled or not, so that no answer is left for the next.
  const auto bytes = lane.Link.Receive(TMessageTag::Result, [&] {
    if (cancelled && !cancelSent) {
      lane.Link.Send(TMessageTag::Cancel, WriteNumber(lane.LastTrial));
      cancelSent = true;
    }
    return false;
  });
  TTrialReply reply = ReadReply(*bytes, robot);
  if (reply.Number != lane.LastTrial) {
    throw std::runtime_error(ProcessName(lane.Link) + " answered trial " +
                             std::to_string(reply.Number) + " when trial " +
                             std::to_string(lane.LastTrial) + " was awaited");
  }
  if (reply.End == TTrialEnd::Cancelled || cancelled) return std::nullopt;
  TRemoteTrialResult result;
  result.End = reply.RandomEnd;
  result.Robot = std::move(reply.Robot);
  if (reply.End == TTrialEnd::Failed) result.Error = reply.Error;
  return result;
}

void TMpiTrials::Finish() {
  if (finished_) return;
  finished_ = true;
  for (TLane& lane : lanes_) {
    // A worker that has not yet said it started would miss the end.
    if (!lane.Reported) lane.Link.Receive(TMessageTag::Ready, [] { return false; });
    lane.Link.Send(TMessageTag::End, {});
  }
}

}  // namespace vantu
