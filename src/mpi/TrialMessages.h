#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundations/Random.h"

namespace vantu {

class TRobot;

// A trial to evaluate: the individual as a copy of the prototype with its genome and the
// state it carries, and the random source's start.
struct TTrialRequest {
  std::uint64_t Number = 0;  // counts the trials sent to one worker
  TRandom Start;
  std::unique_ptr<TRobot> Robot;
};

enum class TTrialEnd : std::uint8_t { Evaluated, Failed, Cancelled };

struct TTrialReply {
  std::uint64_t Number = 0;
  TTrialEnd End = TTrialEnd::Evaluated;
  TRandom RandomEnd;
  std::string Error;
  // Evaluated: a copy of the individual as a copy of the robot evaluated there would be.
  std::unique_ptr<TRobot> Robot;
};

// Each Read throws EMessageError for bytes its Write did not make.
std::vector<char> WriteRequest(std::uint64_t number, TRandom start, const TRobot& individual);
TTrialRequest ReadRequest(const std::vector<char>& bytes, const TRobot& prototype);
std::vector<char> WriteReply(std::uint64_t number, TTrialEnd end, TRandom randomEnd,
                             const std::string& error, const TRobot& evaluated);
TTrialReply ReadReply(const std::vector<char>& bytes, const TRobot& individual);
std::vector<char> WriteNumber(std::uint64_t number);
std::uint64_t ReadNumber(const std::vector<char>& bytes);

}  // namespace vantu
