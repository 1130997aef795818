#include "render/ReplayVideo.h"

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "render/OffscreenContext.h"
#include "render/ReplayScene.h"
#include "render/ReplayTiming.h"
#include "run/ReplayRecord.h"
#include "scene/ViewSettings.h"

namespace vantu {

namespace {

void placeRobot(TRobot& robot, const TReplayPose& pose) {
  TCoordinates& coordinates = robot.Body->Coordinates;
  coordinates.Position.Elements(1) = pose.X;
  coordinates.Position.Elements(2) = pose.Y;
  coordinates.Orientation.Elements(3) = pose.Heading;
}

// Rows come from OpenGL bottom first; the recorder reads them top first.
void addFrame(TAviRecorder& recorder, TOffscreenContext& context) {
  const std::vector<std::uint8_t>& pixels = context.ReadPixels();
  const int bytesPerLine = context.Width() * 4;
  recorder.AddFrame(pixels.data() + static_cast<std::size_t>(context.Height() - 1) * bytesPerLine,
                    context.Width(), context.Height(), -bytesPerLine);
}

}  // namespace

int RecordReplayVideo(const TArena& Arena, TRobot& Robot, const TReplayRecord& Replay,
                      const TReplayVideoSettings& Settings,
                      const TTextureLibrary::TReport& Report) {
  if (!Robot.Body) throw EVideoError("The robot has no body to show");
  TOffscreenContext context(Settings.Width, Settings.Height);
  TAviRecorder recorder;
  recorder.Open(Settings.FileName, Settings.Codec, Settings.Width, Settings.Height,
                RecordingFramesPerSecond);
  {
    TReplayScene scene;
    scene.SetReport(Report);
    scene.SetBackgroundColor(ReplayBackground);
    scene.SetArena(&Arena);
    scene.BuildArenaScene();
    scene.ShowRobot(Robot);
    scene.SetHUDTextVisible(Settings.ShowHUDText);
    scene.Resize(Settings.Width, Settings.Height, Settings.Width, Settings.Height);
    scene.Camera().FitArena(scene.AspectRatio());
    const std::size_t stepsPerFrame =
        static_cast<std::size_t>(StepsPerVideoFrame(Settings.TimeStep));
    for (std::size_t step = 0; step < Replay.Poses.size(); step += stepsPerFrame) {
      placeRobot(Robot, Replay.Poses[step]);
      scene.UpdateRobotPose(Robot);
      const auto& behavior =
          Replay.Behaviors[static_cast<std::size_t>(Replay.ActiveBehaviors[step])];
      scene.SetHUDText("Active behavior: " + behavior.Name);
      scene.Render(0);
      addFrame(recorder, context);
    }
  }
  const int frames = recorder.FramesWritten();
  recorder.Close();
  return frames;
}

}  // namespace vantu
