#include "mpi/TrialMessages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "agent/Robot.h"
#include "mpi/MessageBytes.h"
#include "run/RunParameters.h"

namespace vantu {
namespace {

// A robot with a genome and the sensor state a trial leaves, as a worker is sent it.
class TrialMessagesTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterComponentClasses();
    prototype_ = TRobot::Create();
    prototype_->LoadFromFile(std::string(VANTU_TEST_DATA) + "/evolution/Wanderer.txt");
    individual_ = TRobot::CreateCopy(*prototype_);
    TRandom random(99);
    individual_->Brain->BuildGenome(individual_->Genome, 3, 2.0, random);
    individual_->Fitness = 12.75;
    const TSensors& sensors = individual_->Body->Sensors;
    ASSERT_GE(sensors.Count(), 1);
    TSensor& sensor = *sensors.GetSensor(1);
    for (int i = 1; i <= sensor.Readings.Rows(); ++i) sensor.Readings.Elements(i, 1) = 0.1 * i;
    sensor.AbsoluteDirection.Elements(3) = -2.5;
  }

  std::unique_ptr<TRobot> prototype_;
  std::unique_ptr<TRobot> individual_;
};

TEST_F(TrialMessagesTest, TheWorkersRobotIsTheIndividual) {
  const std::vector<char> bytes = WriteRequest(7, TRandom(123), {}, *individual_);
  const TTrialRequest request = ReadRequest(bytes, *prototype_);
  EXPECT_EQ(request.Number, 7u);
  EXPECT_EQ(request.Start, TRandom(123));
  EXPECT_TRUE(request.Plan.Single());
  // Written again, the robot gives the same bytes: genome and sensor state arrived whole.
  EXPECT_EQ(WriteRequest(7, TRandom(123), {}, *request.Robot), bytes);
  EXPECT_EQ(request.Robot->Body->Sensors.GetSensor(1)->AbsoluteDirection.Elements(3), -2.5);
}

TEST_F(TrialMessagesTest, TheWorkerIsGivenThePlanOfTrials) {
  const TTrialPlan plan{2, {{0.25, -1.5, 3.0}, {1e-9, 2.0, -0.5}}, TTrialFitness::Median};
  const TTrialRequest request =
      ReadRequest(WriteRequest(3, TRandom(9), plan, *individual_), *prototype_);
  EXPECT_EQ(request.Plan.Trials, 2);
  EXPECT_EQ(request.Plan.Fitness, TTrialFitness::Median);
  ASSERT_EQ(request.Plan.Starts.size(), 2u);
  EXPECT_EQ(request.Plan.Starts[1].X, 1e-9);
  EXPECT_EQ(request.Plan.Starts[0].Heading, 3.0);
}

TEST_F(TrialMessagesTest, APlanNoRunMakesIsRefused) {
  const TTrialPlan plans[] = {{0, {}, TTrialFitness::Mean},
                              {MaximumTrialsPerIndividual + 1, {}, TTrialFitness::Mean},
                              {2, {{0.0, 0.0, 0.0}}, TTrialFitness::Min},
                              {1, {}, static_cast<TTrialFitness>(3)}};
  for (const TTrialPlan& plan : plans) {
    try {
      ReadRequest(WriteRequest(1, TRandom(2), plan, *individual_), *prototype_);
      ADD_FAILURE() << plan.Trials << " trials, " << plan.Starts.size() << " starts";
    } catch (const EMessageError& error) {
      EXPECT_STREQ(error.what(), "A trial request holds a plan of trials no run makes");
    }
  }
}

TEST_F(TrialMessagesTest, AnEvaluatedReplyIsTheIndividualWithTheTrialsFitnessAndState) {
  auto evaluated = TRobot::CreateCopy(*individual_);
  evaluated->ApplyGenome();  // as its trial began
  evaluated->Fitness = 3.5;
  evaluated->Body->Sensors.GetSensor(1)->Readings.Elements(1, 1) = 0.875;
  const TTrialReply reply =
      ReadReply(WriteReply(4, TTrialEnd::Evaluated, TRandom(55), "", *evaluated), *individual_);
  EXPECT_EQ(reply.Number, 4u);
  EXPECT_EQ(reply.RandomEnd, TRandom(55));
  ASSERT_NE(reply.Robot, nullptr);
  EXPECT_EQ(reply.Robot->Fitness, 3.5);
  EXPECT_EQ(reply.Robot->Body->Sensors.GetSensor(1)->Readings.Elements(1, 1), 0.875);
  EXPECT_EQ(reply.Robot->DescribeBrain(), evaluated->DescribeBrain()) << "genome applied";

  const TTrialReply failed = ReadReply(
      WriteReply(5, TTrialEnd::Failed, TRandom(56), "it broke", *evaluated), *individual_);
  EXPECT_EQ(failed.Error, "it broke");
  EXPECT_EQ(failed.Robot, nullptr);
}

TEST_F(TrialMessagesTest, CutOrForeignMessagesAreRefused) {
  const std::vector<char> request = WriteRequest(1, TRandom(2), {}, *individual_);
  const std::vector<char> reply =
      WriteReply(1, TTrialEnd::Evaluated, TRandom(2), "x", *individual_);
  for (std::size_t length = 0; length < request.size(); ++length) {
    const std::vector<char> cut(request.begin(), request.begin() + static_cast<long>(length));
    EXPECT_THROW(ReadRequest(cut, *prototype_), EMessageError) << length << " bytes";
  }
  for (std::size_t length = 0; length < reply.size(); ++length) {
    const std::vector<char> cut(reply.begin(), reply.begin() + static_cast<long>(length));
    EXPECT_THROW(ReadReply(cut, *individual_), EMessageError) << length << " bytes";
  }
  std::vector<char> longer = request;
  longer.push_back(0);
  EXPECT_THROW(ReadRequest(longer, *prototype_), EMessageError);

  auto sensorless = TRobot::CreateCopy(*prototype_);
  sensorless->Body->Sensors = TSensors();
  EXPECT_THROW(ReadRequest(request, *sensorless), EMessageError);
}

void ExpectRefused(const std::vector<char>& reply, const TRobot& individual,
                   const std::string& message) {
  try {
    ReadReply(reply, individual);
    ADD_FAILURE() << "expected: " << message;
  } catch (const EMessageError& error) {
    EXPECT_EQ(error.what(), message);
  }
}

// A reply begins with the trial's number and its kind, then the random state and the error.
constexpr std::size_t kindAt = sizeof(std::uint64_t);
constexpr std::size_t errorLengthAt = kindAt + sizeof(TTrialEnd) + sizeof(std::uint32_t);

TEST_F(TrialMessagesTest, AReplyOfAKindNeverSentIsRefused) {
  std::vector<char> reply = WriteReply(1, TTrialEnd::Cancelled, TRandom(2), "", *individual_);
  for (const int kind : {static_cast<int>(TTrialEnd::Cancelled) + 1, 255}) {
    reply[kindAt] = static_cast<char>(kind);
    ExpectRefused(reply, *individual_, "A trial reply of no known kind");
  }
}

TEST_F(TrialMessagesTest, ATextLongerThanTheRestOfTheMessageIsRefused) {
  std::vector<char> reply = WriteReply(1, TTrialEnd::Failed, TRandom(2), "it broke", *individual_);
  for (const std::uint64_t length : {std::uint64_t{1} << 20, ~std::uint64_t{0}}) {
    std::memcpy(reply.data() + errorLengthAt, &length, sizeof(length));
    ExpectRefused(reply, *individual_, "A message ended early");
  }
}

}  // namespace
}  // namespace vantu
