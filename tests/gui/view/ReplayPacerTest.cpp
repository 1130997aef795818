#include "gui/view/ReplayPacer.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace vantu {
namespace {

TEST(ReplayPacerTest, StepTimeAndFrameSpacingRoundHalvesToEven) {
  struct Case {
    double TimeStep;
    int Milliseconds;
    int StepsPerFrame;
  } cases[] = {
      {0.01, 10, 4},    // Round(4) frames
      {0.1, 100, 1},    // Round(0.4) = 0, raised to 1
      {0.0025, 2, 16},  // 2.5 ms to the even 2
      {0.0035, 4, 11},  // 3.5 ms to the even 4; 11.43 steps
      {0.016, 16, 2},   // 2.5 steps to the even 2
      {0.008, 8, 5},   {1e-300, 0, std::numeric_limits<int>::max()},  // no overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepMilliseconds(c.TimeStep), c.Milliseconds) << c.TimeStep;
    EXPECT_EQ(StepsPerVideoFrame(c.TimeStep), c.StepsPerFrame) << c.TimeStep;
  }
}

// A clock that moves only when events are served, by a set amount each time.
struct FakeTime {
  std::int64_t Now = 1000;
  std::int64_t PerServe = 3;
  std::vector<std::int64_t> Remaining;
  TReplayPacer Pacer{[this] { return Now; },
                     [this](std::int64_t remaining) {
                       Remaining.push_back(remaining);
                       Now += PerServe;
                     }};
};

TEST(ReplayPacerTest, PacedStepsWaitUntilTheirShareOfTimeHasPassed) {
  FakeTime time;
  time.Pacer.Start(0.01, false);
  time.Pacer.StepTaken();
  EXPECT_EQ(time.Now, 1012);  // four rounds of 3 ms reach the 10 ms budget
  EXPECT_EQ(time.Remaining, (std::vector<std::int64_t>{10, 7, 4, 1}));

  // A slow step is made up by the next one: the budget counts from the replay's start.
  time.Now += 25;
  time.Remaining.clear();
  time.Pacer.StepTaken();
  EXPECT_EQ(time.Remaining, (std::vector<std::int64_t>{0}));
  time.Remaining.clear();
  time.Pacer.StepTaken();
  EXPECT_EQ(time.Now, 1043);
  EXPECT_EQ(time.Remaining, (std::vector<std::int64_t>{0}));
}

TEST(ReplayPacerTest, UnpacedStepsServeEventsOnce) {
  FakeTime time;
  time.Pacer.Start(0.5, true);
  for (int i = 0; i < 3; ++i) time.Pacer.StepTaken();
  EXPECT_EQ(time.Remaining, (std::vector<std::int64_t>{0, 0, 0}));

  time.Remaining.clear();
  time.Pacer.Start(0.5, false);
  time.PerServe = 100;
  time.Pacer.StepTaken();
  time.Pacer.StopWaiting();
  time.Pacer.StepTaken();
  EXPECT_EQ(time.Remaining.size(), 6u);
}

TEST(ReplayPacerTest, FasterSpeedsWaitAQuarterOrNotAtAllCountingFromTheChange) {
  FakeTime time;
  time.PerServe = 1;
  time.Pacer.Start(0.01, false);
  time.Pacer.SetSpeed(TReplaySpeed::FourTimes);
  time.Pacer.StepTaken();
  EXPECT_EQ(time.Now, 1003);  // 10 simulated ms in 2.5 wall-clock ms
  EXPECT_EQ(time.Remaining, (std::vector<std::int64_t>{2, 1, 0}));

  time.Remaining.clear();
  time.Pacer.SetSpeed(TReplaySpeed::AsFastAsPossible);
  time.Pacer.StepTaken();
  time.Pacer.StepTaken();
  EXPECT_EQ(time.Remaining, (std::vector<std::int64_t>{0, 0}));

  // Back to real time: the time spent so far does not count against the next step.
  time.Now += 500;
  time.Remaining.clear();
  time.Pacer.SetSpeed(TReplaySpeed::RealTime);
  time.Pacer.StepTaken();
  EXPECT_EQ(time.Remaining.size(), 10u);
}

TEST(ReplayPacerTest, PaceTextHasOneDecimalAndTwoBelowATenth) {
  EXPECT_EQ(PaceText(0.4), "0.4\u00d7 real time");
  EXPECT_EQ(PaceText(2.46), "2.5\u00d7 real time");
  EXPECT_EQ(PaceText(0.043), "0.04\u00d7 real time");
}

TEST(ReplayPacerTest, ThePaceIsToldOnlyWhileTheReplayFallsBehindItsSpeed) {
  struct Case {
    const char* Name;
    TReplaySpeed Speed;
    std::int64_t PerServe;  // wall-clock milliseconds of one round of events
    std::optional<double> Told;
  } cases[] = {
      {"real time kept", TReplaySpeed::RealTime, 1, std::nullopt},
      {"25 ms for each step of 10", TReplaySpeed::RealTime, 25, 0.4},
      {"four times, kept", TReplaySpeed::FourTimes, 1, std::nullopt},
      {"four times wanted, 2.5 reached", TReplaySpeed::FourTimes, 4, 2.5},
      {"no speed to fall behind", TReplaySpeed::AsFastAsPossible, 25, std::nullopt},
  };
  for (const Case& c : cases) {
    FakeTime time;
    time.PerServe = c.PerServe;
    time.Pacer.Start(0.01, false);
    time.Pacer.SetSpeed(c.Speed);
    // Nothing is told before a whole second has been measured.
    while (time.Now < 1000 + TReplayPacer::PaceWindowMilliseconds - 25) {
      time.Pacer.StepTaken();
      EXPECT_FALSE(time.Pacer.PaceBehind()) << c.Name;
    }
    for (int step = 0; step < 200; ++step) time.Pacer.StepTaken();
    ASSERT_EQ(time.Pacer.PaceBehind().has_value(), c.Told.has_value()) << c.Name;
    if (c.Told) {
      EXPECT_NEAR(*time.Pacer.PaceBehind(), *c.Told, 0.01) << c.Name;
    }
  }
}

TEST(ReplayPacerTest, AReplayThatStopsWaitingOrChangesSpeedIsNotBehind) {
  FakeTime time;
  time.PerServe = 25;
  time.Pacer.Start(0.01, false);
  for (int step = 0; step < 100; ++step) time.Pacer.StepTaken();
  ASSERT_TRUE(time.Pacer.PaceBehind());
  time.Pacer.SetSpeed(TReplaySpeed::FourTimes);
  EXPECT_FALSE(time.Pacer.PaceBehind());
  for (int step = 0; step < 100; ++step) time.Pacer.StepTaken();
  ASSERT_TRUE(time.Pacer.PaceBehind());
  time.Pacer.StopWaiting();
  for (int step = 0; step < 100; ++step) time.Pacer.StepTaken();
  EXPECT_FALSE(time.Pacer.PaceBehind());
}

}  // namespace
}  // namespace vantu
