#include "gui/view/ReplayVideo.h"

#include <cmath>
#include <numbers>

#include "arena/Arena.h"
#include "gui/view/OffscreenContext.h"
#include "gui/view/ReplayPacer.h"
#include "gui/view/ReplayScene.h"
#include "pictures/ArenaDrawing.h"
#include "pictures/RobotOutline.h"
#include "robot/Robot.h"
#include "run/ReplayRecord.h"
#include "scene/ViewSettings.h"

namespace vantu {

namespace {

// Looks at the arena's centre from just far enough for all of it to fit in the picture.
void frameWholeArena(TOrbitCamera& camera, const TArena& arena, const TRobot& robot,
                     double aspect) {
  const QRectF extent = ArenaExtent(arena, OutlineOf(robot).SensingHeight);
  camera.SetTarget(ToScenePoint(TPoint3D{extent.center().x(), extent.center().y(), 0.0}));
  const double radius = std::hypot(extent.width(), extent.height()) / 2;
  const double halfAngle = TOrbitCamera::FieldOfView / 2 * std::numbers::pi / 180;
  camera.SetDistance(radius / std::sin(halfAngle) / std::min(aspect, 1.0));
}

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
    frameWholeArena(scene.Camera(), Arena, Robot,
                    static_cast<double>(Settings.Width) / Settings.Height);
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
