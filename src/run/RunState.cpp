#include "run/RunState.h"

namespace vantu {

TRunActions EnabledActions(TRunState state) {
  switch (state) {
    case TRunState::Idle:
      return {.Initialize = true, .Close = true};
    case TRunState::Initialized:
      return {.Run = true};
    case TRunState::Running:
      return {.Pause = true};
    case TRunState::Paused:
      return {.Run = true, .End = true, .Inspect = true};
    case TRunState::Inspecting:
      return {.StopReplay = true};
    case TRunState::Pausing:
      break;
  }
  return {};
}

}  // namespace vantu
