#pragma once

#include <QImage>
#include <QOpenGLWidget>
#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gui/view/AviRecorder.h"
#include "gui/view/ReplayScene.h"
#include "scene/MouseNavigation.h"

namespace vantu {

class TArena;
class TRobot;

// Where and how a replay is recorded, as the user chose.
struct TVideoSettings {
  std::string FileName;
  TVideoCodec Codec = TVideoCodec::MotionJpeg;
};

// Asks the user for the video's file and codec; none when the user cancels.
using TVideoRequest = std::function<std::optional<TVideoSettings>(QWidget& parent)>;

// The 3-D view of an arena and a robot in a window: the replay scene drawn into the widget's
// framebuffer, the mouse moving its camera, and a video recorder.
class TSimulation3DViewer : public QOpenGLWidget {
public:
  explicit TSimulation3DViewer(QWidget* parent = nullptr);
  ~TSimulation3DViewer() override;

  // The scene's operations (TReplayScene says what they do), each redrawing the view.
  void SetReport(TTextureLibrary::TReport report);
  void SetArena(const TArena* Arena);
  void BuildArenaScene();
  void ShowRobot(const TRobot& Robot);
  void UpdateRobotPose(const TRobot& Robot);
  void UpdateArenaObjects();
  void SetBackgroundColor(const TSceneColor& Color);
  void SetCameraTarget(const TPoint3D& Target) { scene_->Camera().SetTarget(Target); }
  void SetHUDText(const std::string& Text);
  void SetHUDTextVisible(bool Visible);
  const std::string& HUDText() const { return scene_->HUDText(); }
  bool HUDTextVisible() const { return scene_->HUDTextVisible(); }

  // Asks for the file and codec and opens the video at the view's size. False when the user
  // cancels; EVideoError when the file cannot be written.
  bool StartRecording(const TVideoRequest& request);
  // Draws the view now and appends it as the next frame; only while recording.
  void RecordFrame();
  void StopRecording();
  bool Recording() const { return recorder_.Recording(); }

  // Drawing the view now, as a picture of the widget's size.
  QImage Picture() { return grabFramebuffer(); }
  // Where a scene point appears in the widget, in its logical pixels from the top left.
  QPointF ViewPoint(const TPoint3D& ScenePoint) const;

  osg::Group& Scene() { return scene_->Scene(); }
  osg::Group& ArenaGroup() { return scene_->ArenaGroup(); }
  osg::MatrixTransform* RobotGroup() { return scene_->RobotGroup(); }
  const TOrbitCamera& Camera() const { return scene_->Camera(); }
  bool FogEnabled() const { return scene_->FogEnabled(); }

protected:
  void initializeGL() override;
  void paintGL() override;
  void resizeGL(int width, int height) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void updateProjection();

  std::unique_ptr<TReplayScene> scene_;
  TMouseNavigation mouse_;
  TAviRecorder recorder_;
};

}  // namespace vantu
