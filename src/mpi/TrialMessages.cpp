#include "mpi/TrialMessages.h"

#include "mpi/GenomeMessage.h"
#include "mpi/MessageBytes.h"
#include "mpi/RobotStateMessage.h"
#include "agent/Robot.h"

namespace vantu {

namespace {

void ExpectEnd(const TMessageReader& reader) {
  if (!reader.AtEnd()) throw EMessageError("A message holds more than it should");
}

}  // namespace

std::vector<char> WriteRequest(std::uint64_t number, TRandom start, const TRobot& individual) {
  TMessageWriter writer;
  writer.Put(number);
  writer.Put(start.Seed);
  PutGenome(writer, individual.Genome);
  PutCarriedState(writer, individual);
  return writer.Bytes();
}

TTrialRequest ReadRequest(const std::vector<char>& bytes, const TRobot& prototype) {
  TMessageReader reader(bytes);
  TTrialRequest request;
  request.Number = reader.Get<std::uint64_t>();
  request.Start.Seed = reader.Get<std::uint32_t>();
  request.Robot = TRobot::CreateCopy(prototype);
  request.Robot->Genome = GetGenome(reader);
  GetCarriedState(reader, *request.Robot);
  ExpectEnd(reader);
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
  ExpectEnd(reader);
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
  ExpectEnd(reader);
  return number;
}

}  // namespace vantu
