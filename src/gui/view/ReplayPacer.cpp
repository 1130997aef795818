#include "gui/view/ReplayPacer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace vantu {
namespace {

// Rounds with halves to even (the default rounding mode), kept within 0 and INT_MAX so that
// an extreme time step cannot overflow.
int SpeedFactor(TReplaySpeed speed) {
  switch (speed) {
    case TReplaySpeed::RealTime: return 1;
    case TReplaySpeed::FourTimes: return 4;
    case TReplaySpeed::AsFastAsPossible: break;
  }
  return 0;
}

int RoundToCount(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded > 0.0)) return 0;
  return rounded >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(rounded);
}

}  // namespace

int StepMilliseconds(double TimeStep) { return RoundToCount(TimeStep * 1000.0); }

int StepsPerVideoFrame(double TimeStep) {
  return std::max(1, RoundToCount(1.0 / (TimeStep * 25.0)));
}

TReplayPacer::TReplayPacer(TClock clock, TServe serve)
    : clock_(std::move(clock)), serve_(std::move(serve)) {}

void TReplayPacer::Start(double TimeStep, bool Unpaced) {
  stepMilliseconds_ = StepMilliseconds(TimeStep);
  unpaced_ = Unpaced;
  budget_ = 0;
  start_ = clock_();
}

void TReplayPacer::SetSpeed(TReplaySpeed Speed) {
  const int factor = SpeedFactor(Speed);
  if (factor == speedFactor_) return;
  speedFactor_ = factor;
  budget_ = 0;
  start_ = clock_();
}

void TReplayPacer::StepTaken() {
  budget_ += stepMilliseconds_;
  const auto waiting = [this] { return !unpaced_ && speedFactor_ > 0; };
  if (!waiting()) {
    serve_(0);
    return;
  }
  const auto behind = [this] { return budget_ - (clock_() - start_) * speedFactor_; };
  do {
    serve_(std::max<std::int64_t>(behind() / speedFactor_, 0));
  } while (waiting() && behind() > 0);
}

}  // namespace vantu
