#pragma once

namespace vantu {

// Where an evolution run stands; it decides which actions are offered.
enum class TRunState { Idle, Initialized, Running, Pausing, Paused, Inspecting };

struct TRunActions {
  bool Initialize = false;
  bool Run = false;
  bool Pause = false;
  bool End = false;
  bool Inspect = false;
  bool StopReplay = false;
  bool Close = false;
};

TRunActions EnabledActions(TRunState state);

}  // namespace vantu
