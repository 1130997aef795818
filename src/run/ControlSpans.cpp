#include "run/ControlSpans.h"

#include <algorithm>

#include "run/ReplayRecord.h"

namespace vantu {

double StepDuration(const TReplayRecord& Replay) {
  return Replay.Poses.size() < 2 ? 0.0 : Replay.Poses[1].Time - Replay.Poses[0].Time;
}

TStepRange StepsBetween(const TReplayRecord& Replay, double From, double To) {
  const auto& poses = Replay.Poses;
  const auto first = std::lower_bound(poses.begin(), poses.end(), From,
                                      [](const TReplayPose& p, double t) { return p.Time < t; });
  const auto end = std::upper_bound(first, poses.end(), To,
                                    [](double t, const TReplayPose& p) { return t < p.Time; });
  return {static_cast<std::size_t>(first - poses.begin()),
          static_cast<std::size_t>(end - poses.begin())};
}

std::vector<TControlSpan> ControlSpans(const TReplayRecord& Replay, TStepRange Steps) {
  const double step = StepDuration(Replay);
  const auto endOf = [&](std::size_t i) {
    return i < Replay.Poses.size() ? Replay.Poses[i].Time : Replay.Poses[i - 1].Time + step;
  };
  std::vector<TControlSpan> spans;
  for (std::size_t i = Steps.First; i < Steps.End; ++i) {
    const int behavior = Replay.ActiveBehaviors[i];
    if (spans.empty() || spans.back().Behavior != behavior) {
      spans.push_back({behavior, {i, i}, Replay.Poses[i].Time, 0.0});
    }
    spans.back().Steps.End = i + 1;
  }
  for (TControlSpan& span : spans) span.End = endOf(span.Steps.End);
  return spans;
}

std::vector<double> TimeInControl(const TReplayRecord& Replay) {
  std::vector<double> seconds(Replay.Behaviors.size(), 0.0);
  for (const TControlSpan& span : ControlSpans(Replay, {0, Replay.Poses.size()})) {
    if (span.Behavior >= 0)
      seconds[static_cast<std::size_t>(span.Behavior)] += span.End - span.Start;
  }
  return seconds;
}

}  // namespace vantu
