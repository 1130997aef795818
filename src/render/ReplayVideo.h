#pragma once

#include <string>

#include "render/AviRecorder.h"
#include "render/TextureLibrary.h"
#include "render/VideoSize.h"

namespace vantu {

class TArena;
class TRobot;
struct TReplayRecord;

// How a replay is made into a video without a window.
struct TReplayVideoSettings {
  std::string FileName;
  TVideoCodec Codec = TVideoCodec::MotionJpeg;
  int Width = DefaultVideoSize.Width;
  int Height = DefaultVideoSize.Height;
  double TimeStep = 0.01;  // the run's simulation time step, seconds
  bool ShowHUDText = true;
};

// Draws a recorded replay off screen, as fast as it can, into an AVI of 25 frames per
// simulated second: the robot at each recorded pose, the camera framing the whole arena, the
// behavior in control as heads-up text. Returns the number of frames written. Throws
// EVideoError when no OpenGL can be had or the file cannot be written.
int RecordReplayVideo(const TArena& Arena, TRobot& Robot, const TReplayRecord& Replay,
                      const TReplayVideoSettings& Settings, const TTextureLibrary::TReport& Report);

}  // namespace vantu
