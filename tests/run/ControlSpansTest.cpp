#include "run/ControlSpans.h"

#include <gtest/gtest.h>

#include "run/ReplayRecord.h"

namespace vantu {
namespace {

// Steps of 0.5 s from 10 s: A, A, B, B, B, A.
TReplayRecord sixSteps() {
  TReplayRecord replay;
  replay.Behaviors = {{"A", 0, true}, {"B", 0, true}};
  for (int i = 0; i < 6; ++i) replay.Poses.push_back({10.0 + 0.5 * i, 0.0, 0.0, 0.0});
  replay.ActiveBehaviors = {0, 0, 1, 1, 1, 0};
  return replay;
}

TEST(ControlSpansTest, EachSpanEndsWhereTheNextStartsAndTheLastAfterItsStep) {
  const TReplayRecord replay = sixSteps();
  const std::vector<TControlSpan> spans = ControlSpans(replay, {0, 6});
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[1].Behavior, 1);
  EXPECT_EQ(spans[1].Steps.First, 2u);
  EXPECT_EQ(spans[1].Steps.End, 5u);
  EXPECT_DOUBLE_EQ(spans[1].Start, 11.0);
  EXPECT_DOUBLE_EQ(spans[1].End, 12.5);
  EXPECT_DOUBLE_EQ(spans[2].End, 13.0);
  EXPECT_EQ(TimeInControl(replay), (std::vector<double>{1.5, 1.5}));
}

TEST(ControlSpansTest, AWindowCutsTheSpansAtItsEdges) {
  const TReplayRecord replay = sixSteps();
  const std::vector<TControlSpan> spans = ControlSpans(replay, {1, 3});
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_DOUBLE_EQ(spans[0].Start, 10.5);
  EXPECT_DOUBLE_EQ(spans[0].End, 11.0);
  EXPECT_DOUBLE_EQ(spans[1].End, 11.5);
}

TEST(ControlSpansTest, StepsBetweenHoldsTheStepsStartingInTheWindow) {
  struct TCase {
    double From;
    double To;
    std::size_t First;
    std::size_t End;
  };
  const TCase cases[] = {
      {0.0, 100.0, 0, 6},
      {10.5, 11.5, 1, 4},
      {10.6, 10.9, 2, 2},
      {20.0, 30.0, 6, 6},
  };
  const TReplayRecord replay = sixSteps();
  for (const TCase& c : cases) {
    const TStepRange steps = StepsBetween(replay, c.From, c.To);
    EXPECT_EQ(steps.First, c.First) << c.From;
    EXPECT_EQ(steps.End, c.End) << c.To;
  }
}

TEST(ControlSpansTest, AReplayOfOneStepLastsNoTime) {
  TReplayRecord replay = sixSteps();
  replay.Poses.resize(1);
  replay.ActiveBehaviors.resize(1);
  EXPECT_EQ(StepDuration(replay), 0.0);
  EXPECT_EQ(TimeInControl(replay), (std::vector<double>{0.0, 0.0}));
}

}  // namespace
}  // namespace vantu
