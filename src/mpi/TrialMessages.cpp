#include "mpi/TrialMessages.h"

#include "agent/Robot.h"
#include "mpi/GenomeMessage.h"
#include "mpi/MessageBytes.h"
#include "mpi/RobotStateMessage.h"
#include "run/RunParameters.h"

namespace vantu {

namespace {

void PutPlan(TMessageWriter& writer, const TTrialPlan& plan) {
  writer.Put<std::int32_t>(plan.Trials);
  writer.Put(plan.Fitness);
  writer.Put<std::uint64_t>(plan.Starts.size());
  for (const TStartPose& start : plan.Starts) writer.Put(start);
}

// A plan the worker could not carry out as the run would is refused before any trial.
TTrialPlan GetPlan(TMessageReader& reader) {
  TTrialPlan plan;
  plan.Trials = reader.Get<std::int32_t>();
  plan.Fitness = reader.Get<TTrialFitness>();
  const std::size_t starts = reader.GetCount();
  for (std::size_t i = 0; i < starts; ++i) plan.Starts.push_back(reader.Get<TStartPose>());
  const bool startsFit =
      plan.Starts.empty() || plan.Starts.size() == static_cast<std::size_t>(plan.Trials);
  if (plan.Trials < 1 || plan.Trials > MaximumTrialsPerIndividual || !startsFit ||
      plan.Fitness > TTrialFitness::Median) {
    throw EMessageError("A trial request holds a plan of trials no run makes");
  }
  return plan;
}

}  // namespace

void PutIndividual(TMessageWriter& writer, const TRobot& individual) {
  PutGenome(writer, individual.Genome);
  PutCarriedState(writer, individual);
}

std::unique_ptr<TRobot> GetIndividual(TMessageReader& reader, const TRobot& prototype) {
  auto robot = TRobot::CreateCopy(prototype);
  robot->Genome = GetGenome(reader);
  GetCarriedState(reader, *robot);
  return robot;
}

std::vector<char> WriteRequest(std::uint64_t number, TRandom start, const TTrialPlan& plan,
                               const TRobot& individual) {
  TMessageWriter writer;
  writer.Put(number);
  writer.Put(start.Seed);
  PutPlan(writer, plan);
  PutIndividual(writer, individual);
  return writer.Bytes();
}

TTrialRequest ReadRequest(const std::vector<char>& bytes, const TRobot& prototype) {
  TMessageReader reader(bytes);
  TTrialRequest request;
  request.Number = reader.Get<std::uint64_t>();
  request.Start.Seed = reader.Get<std::uint32_t>();
  request.Plan = GetPlan(reader);
  request.Robot = GetIndividual(reader, prototype);
  reader.ExpectEnd();
  return request;
}

std::vector<char> WriteReply(std::uint64_t number, TTrialEnd end, TRandom randomEnd,
                             const std::string& error, const TRobot& evaluated) {
  TMessageWriter writer;
  writer.Put(number);
  writer.Put(end);
  writer.Put(randomEnd.Seed);
  writer.PutText(error);
  writer.Put(evaluated.Fitness);
  PutCarriedState(writer, evaluated);
  return writer.Bytes();
}

TTrialReply ReadReply(const std::vector<char>& bytes, const TRobot& individual) {
  TMessageReader reader(bytes);
  TTrialReply reply;
  reply.Number = reader.Get<std::uint64_t>();
  reply.End = reader.Get<TTrialEnd>();
  if (reply.End > TTrialEnd::Cancelled) throw EMessageError("A trial reply of no known kind");
  reply.RandomEnd.Seed = reader.Get<std::uint32_t>();
  reply.Error = reader.GetText();
  // Copies keep the genome, the utility functions it was applied as, the fitness and the
  // carried state, and nothing else of a trial.
  auto robot = TRobot::CreateCopy(individual);
  robot->Fitness = reader.Get<double>();
  GetCarriedState(reader, *robot);
  reader.ExpectEnd();
  if (reply.End == TTrialEnd::Evaluated) {
    robot->ApplyGenome();
    reply.Robot = std::move(robot);
  }
  return reply;
}

std::vector<char> WriteNumber(std::uint64_t number) {
  TMessageWriter writer;
  writer.Put(number);
  return writer.Bytes();
}

std::uint64_t ReadNumber(const std::vector<char>& bytes) {
  TMessageReader reader(bytes);
  const auto number = reader.Get<std::uint64_t>();
  reader.ExpectEnd();
  return number;
}

}  // namespace vantu
