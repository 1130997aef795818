#pragma once

#include <cstddef>
#include <vector>

namespace vantu {

struct TReplayRecord;

// The steps [First, End) of a replay.
struct TStepRange {
  std::size_t First = 0;
  std::size_t End = 0;
};

// A stretch of steps during which one behavior stayed in control.
struct TControlSpan {
  int Behavior = 0;  // 0-based into the replay's behaviors
  TStepRange Steps;
  double Start = 0.0;  // s, the start of its first step
  double End = 0.0;    // s, the end of its last step
};

// The simulated time one step lasts: the time between the first two steps, 0 for a replay of
// fewer.
double StepDuration(const TReplayRecord& Replay);

// The steps that start from From to To seconds (both included).
TStepRange StepsBetween(const TReplayRecord& Replay, double From, double To);

// The stretches of control within the steps, in time order; each ends where the next starts.
std::vector<TControlSpan> ControlSpans(const TReplayRecord& Replay, TStepRange Steps);

// The seconds each behavior was in control during the whole replay, one per behavior.
std::vector<double> TimeInControl(const TReplayRecord& Replay);

}  // namespace vantu
