#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QOpenGLWidget>
#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <osg/Camera>
#include <osg/Fog>
#include <osg/Group>
#include <osg/LightSource>
#include <osg/MatrixTransform>
#include <osg/ref_ptr>
#include <osgText/Text>
#include <osgViewer/GraphicsWindow>
#include <osgViewer/Viewer>

#include "gui/view/AviRecorder.h"
#include "gui/view/TextureLibrary.h"
#include "scene/GraphicObjects.h"
#include "scene/MouseNavigation.h"
#include "scene/SceneMaterial.h"
#include "scene/ViewCamera.h"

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

// The 3-D view of an arena and a robot: the scene with its arena group and the robot group
// inside it, a camera orbiting a target point, a spot light, optional fog, a heads-up text
// and a video recorder. Drawn by OpenSceneGraph into the widget's framebuffer.
class TSimulation3DViewer : public QOpenGLWidget {
public:
  explicit TSimulation3DViewer(QWidget* parent = nullptr);
  ~TSimulation3DViewer() override;

  // Textures that cannot be loaded are reported here, once per file.
  void SetReport(TTextureLibrary::TReport report);

  void SetArena(const TArena* Arena);
  // Replaces the arena's scene objects and fog with those of the current arena. An object
  // that cannot be drawn is reported and left out.
  void BuildArenaScene();
  void ShowRobot(const TRobot& Robot);
  void UpdateRobotPose(const TRobot& Robot);
  void UpdateArenaObjects();

  // The background without fog; fog gives the view its own colour.
  void SetBackgroundColor(const TSceneColor& Color);
  // The start view looks at this scene point; "Reset view" returns to it.
  void SetStartView(const TPoint3D& Target);
  // Frames the whole arena ("Fit arena", key F).
  void FitArena();
  // Back to the start view ("Reset view", key R).
  void ResetView();
  // Keeps the robot in the middle of the view while it moves ("Follow robot", key T).
  void SetFollowRobot(bool Follow);
  bool FollowRobot() const { return followRobot_->isChecked(); }
  // The view's pop-up menu, opened by a right click that does not drag.
  QMenu& ViewMenu() { return *viewMenu_; }
  void SetHUDText(const std::string& Text);
  void SetHUDTextVisible(bool Visible);
  const std::string& HUDText() const { return hudString_; }
  bool HUDTextVisible() const { return hudText_->getNodeMask() != 0; }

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

  osg::Group& Scene() { return *scene_; }
  osg::Group& ArenaGroup() { return *arenaGroup_; }
  osg::MatrixTransform* RobotGroup() { return robotGroup_.get(); }
  const TViewCamera& Camera() const { return camera_; }
  bool FogEnabled() const;

protected:
  void initializeGL() override;
  void paintGL() override;
  void resizeGL(int width, int height) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  void createLight();
  void createHUD();
  void createViewMenu();
  QAction* addViewAction(const char* caption, const char* name, QKeySequence key);
  void followRobot(const TRobot& Robot);
  void setAmbience();
  void updateProjection();
  double aspectRatio() const;
  osg::Matrixd viewMatrix() const;
  osg::Matrixd projection() const;

  osg::ref_ptr<osgViewer::Viewer> viewer_;
  osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> window_;
  osg::ref_ptr<osg::Group> scene_;
  osg::ref_ptr<osg::Group> arenaGroup_;
  osg::ref_ptr<osg::LightSource> light_;
  osg::ref_ptr<osg::MatrixTransform> robotGroup_;
  osg::ref_ptr<osg::Fog> fog_;
  osg::ref_ptr<osg::Camera> hudCamera_;
  osg::ref_ptr<osgText::Text> hudText_;
  std::string hudString_;

  const TArena* arena_ = nullptr;
  T3DStructure robotLook_;
  TViewCamera camera_;
  TMouseNavigation mouse_;
  // A right press opens the pop-up menu on release unless the mouse moved in between.
  bool rightClickPending_ = false;
  QMenu* viewMenu_ = nullptr;
  QAction* followRobot_ = nullptr;
  TSceneColor background_;
  TTextureLibrary::TReport report_;
  std::unique_ptr<TTextureLibrary> textures_;
  TAviRecorder recorder_;
};

}  // namespace vantu
