#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundations/Random.h"
#include "mpi/MessageBytes.h"
#include "simulation/TrialPlan.h"

namespace vantu {

class TRobot;

// A robot as another process makes it again from the same robot file: its genome and the
// state it carries.
void PutIndividual(TMessageWriter& writer, const TRobot& individual);
// A copy of prototype with what PutIndividual wrote; throws EMessageError as GetGenome and
// GetCarriedState do.
std::unique_ptr<TRobot> GetIndividual(TMessageReader& reader, const TRobot& prototype);

// The individual's trials to evaluate: the individual, the random source's start and the
// plan that says how many trials rate it, from where.
struct TTrialRequest {
  std::uint64_t Number = 0;  // counts the requests sent to one worker
  TRandom Start;
  TTrialPlan Plan;
  std::unique_ptr<TRobot> Robot;
};

enum class TTrialEnd : std::uint8_t { Evaluated, Failed, Cancelled };

// What came of the request: Evaluated leaves the robot as its last trial left it, with the
// trials' combined fitness.
struct TTrialReply {
  std::uint64_t Number = 0;
  TTrialEnd End = TTrialEnd::Evaluated;
  TRandom RandomEnd;
  std::string Error;
  // Evaluated: a copy of the individual as a copy of the robot evaluated there would be.
  std::unique_ptr<TRobot> Robot;
};

// Each Read throws EMessageError for bytes its Write did not make.
std::vector<char> WriteRequest(std::uint64_t number, TRandom start, const TTrialPlan& plan,
                               const TRobot& individual);
TTrialRequest ReadRequest(const std::vector<char>& bytes, const TRobot& prototype);
std::vector<char> WriteReply(std::uint64_t number, TTrialEnd end, TRandom randomEnd,
                             const std::string& error, const TRobot& evaluated);
TTrialReply ReadReply(const std::vector<char>& bytes, const TRobot& individual);
std::vector<char> WriteNumber(std::uint64_t number);
std::uint64_t ReadNumber(const std::vector<char>& bytes);

}  // namespace vantu
