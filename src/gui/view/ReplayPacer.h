#pragma once

#include <cstdint>
#include <functional>

#include "gui/ReplayView.h"
#include "render/ReplayTiming.h"

namespace vantu {

// Paces a replay to real time, or a multiple of it, by serving window events until each step's
// share of wall-clock time has passed; an unpaced replay serves them once per step.
class TReplayPacer {
public:
  using TClock = std::function<std::int64_t()>;  // milliseconds
  // Serves pending events; the argument is how many milliseconds the step still has to wait
  // (0 when nothing is waited for).
  using TServe = std::function<void(std::int64_t remaining)>;

  TReplayPacer(TClock clock, TServe serve);

  void Start(double TimeStep, bool Unpaced);
  // A new speed counts from the moment it is set.
  void SetSpeed(TReplaySpeed Speed);
  void StepTaken();
  // The rest of the replay runs unpaced, as when its window is being closed.
  void StopWaiting() { unpaced_ = true; }

private:
  TClock clock_;
  TServe serve_;
  std::int64_t start_ = 0;
  std::int64_t budget_ = 0;
  int stepMilliseconds_ = 0;
  int speedFactor_ = 1;  // simulated milliseconds per wall-clock millisecond; 0: no waiting
  bool unpaced_ = false;
};

}  // namespace vantu
