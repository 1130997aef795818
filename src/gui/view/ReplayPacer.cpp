#include "gui/view/ReplayPacer.h"

#include <algorithm>
#include <array>
#include <charconv>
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

std::string PaceText(double TimesRealTime) {
  std::array<char, 32> digits{};
  const int decimals = TimesRealTime < 0.1 ? 2 : 1;
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(),
                                          TimesRealTime, std::chars_format::fixed, decimals);
  if (error != std::errc()) return {};
  return std::string(digits.data(), end) + "\u00d7 real time";
}

TReplayPacer::TReplayPacer(TClock clock, TServe serve)
    : clock_(std::move(clock)), serve_(std::move(serve)) {}

void TReplayPacer::Start(double TimeStep, bool Unpaced) {
  stepMilliseconds_ = StepMilliseconds(TimeStep);
  simulatedStep_ = TimeStep * 1000.0;
  unpaced_ = Unpaced;
  budget_ = 0;
  start_ = clock_();
  restartPace();
}

void TReplayPacer::StopWaiting() {
  unpaced_ = true;
  restartPace();
}

void TReplayPacer::SetSpeed(TReplaySpeed Speed) {
  const int factor = SpeedFactor(Speed);
  if (factor == speedFactor_) return;
  speedFactor_ = factor;
  budget_ = 0;
  start_ = clock_();
  restartPace();
}

void TReplayPacer::StepTaken() {
  budget_ += stepMilliseconds_;
  if (!waits()) {
    serve_(0);
  } else {
    const auto behind = [this] { return budget_ - (clock_() - start_) * speedFactor_; };
    do {
      serve_(std::max<std::int64_t>(behind() / speedFactor_, 0));
    } while (waits() && behind() > 0);
  }
  measurePace();
}

void TReplayPacer::restartPace() {
  paceStart_ = clock_();
  simulatedSincePaceStart_ = 0.0;
  paceBehind_.reset();
}

void TReplayPacer::measurePace() {
  simulatedSincePaceStart_ += simulatedStep_;
  const std::int64_t now = clock_();
  const std::int64_t elapsed = now - paceStart_;
  if (elapsed < PaceWindowMilliseconds) return;
  const double pace = simulatedSincePaceStart_ / static_cast<double>(elapsed);
  const bool behind = waits() && pace < speedFactor_ * KeptPace;
  paceStart_ = now;
  simulatedSincePaceStart_ = 0.0;
  paceBehind_ = behind ? std::optional<double>(pace) : std::nullopt;
}

}  // namespace vantu
