#include "gui/view/ReplayPacer.h"

#include <algorithm>
#include <utility>

namespace vantu {
namespace {

int SpeedFactor(TReplaySpeed speed) {
  switch (speed) {
    case TReplaySpeed::RealTime:
      return 1;
    case TReplaySpeed::FourTimes:
      return 4;
    case TReplaySpeed::AsFastAsPossible:
      break;
  }
  return 0;
}

}  // namespace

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
