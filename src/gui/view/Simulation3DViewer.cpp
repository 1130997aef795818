#include "gui/view/Simulation3DViewer.h"

#include <QMouseEvent>
#include <filesystem>
#include <system_error>
#include <utility>

#include "gui/view/SceneNodes.h"
#include "scene/ViewSettings.h"

namespace vantu {
namespace {

TMouseButtons ButtonsOf(const QMouseEvent& event) {
  TMouseButtons buttons;
  buttons.Left = event.buttons() & Qt::LeftButton;
  buttons.Right = event.buttons() & Qt::RightButton;
  buttons.Middle = event.buttons() & Qt::MiddleButton;
  buttons.Shift = event.modifiers() & Qt::ShiftModifier;
  buttons.Control = event.modifiers() & Qt::ControlModifier;
  buttons.Alt = event.modifiers() & Qt::AltModifier;
  return buttons;
}

// Restores the working directory that a file dialog may change.
class TWorkingDirectoryKeeper {
public:
  TWorkingDirectoryKeeper() : directory_(std::filesystem::current_path(error_)) {}
  ~TWorkingDirectoryKeeper() {
    if (!error_) std::filesystem::current_path(directory_, error_);
  }
  TWorkingDirectoryKeeper(const TWorkingDirectoryKeeper&) = delete;
  TWorkingDirectoryKeeper& operator=(const TWorkingDirectoryKeeper&) = delete;

private:
  std::error_code error_;
  std::filesystem::path directory_;
};

}  // namespace

TSimulation3DViewer::TSimulation3DViewer(QWidget* parent)
    : QOpenGLWidget(parent), scene_(std::make_unique<TReplayScene>()) {
  setMouseTracking(false);
}

TSimulation3DViewer::~TSimulation3DViewer() {
  // The scene's textures and buffers live in this widget's context.
  makeCurrent();
  scene_ = nullptr;
  doneCurrent();
}

void TSimulation3DViewer::SetReport(TTextureLibrary::TReport report) {
  scene_->SetReport(std::move(report));
}

void TSimulation3DViewer::SetArena(const TArena* Arena) { scene_->SetArena(Arena); }

void TSimulation3DViewer::BuildArenaScene() {
  scene_->BuildArenaScene();
  update();
}

void TSimulation3DViewer::SetBackgroundColor(const TSceneColor& Color) {
  scene_->SetBackgroundColor(Color);
  update();
}

void TSimulation3DViewer::ShowRobot(const TRobot& Robot) {
  scene_->ShowRobot(Robot);
  update();
}

void TSimulation3DViewer::UpdateRobotPose(const TRobot& Robot) {
  scene_->UpdateRobotPose(Robot);
  update();
}

void TSimulation3DViewer::UpdateArenaObjects() {
  scene_->UpdateArenaObjects();
  update();
}

void TSimulation3DViewer::SetHUDText(const std::string& Text) {
  scene_->SetHUDText(Text);
  update();
}

void TSimulation3DViewer::SetHUDTextVisible(bool Visible) {
  scene_->SetHUDTextVisible(Visible);
  update();
}

bool TSimulation3DViewer::StartRecording(const TVideoRequest& request) {
  std::optional<TVideoSettings> settings;
  {
    const TWorkingDirectoryKeeper keeper;
    settings = request(*this);
  }
  if (!settings) return false;
  const QImage picture = Picture();
  recorder_.Open(settings->FileName, settings->Codec, picture.width(), picture.height(),
                 RecordingFramesPerSecond);
  return true;
}

void TSimulation3DViewer::RecordFrame() {
  if (!Recording()) return;
  const QImage picture = Picture().convertToFormat(QImage::Format_RGBA8888);
  recorder_.AddFrame(picture.constBits(), picture.width(), picture.height(),
                     static_cast<int>(picture.bytesPerLine()));
}

void TSimulation3DViewer::StopRecording() { recorder_.Close(); }

QPointF TSimulation3DViewer::ViewPoint(const TPoint3D& ScenePoint) const {
  const osg::Vec3d device =
      ToVec(ScenePoint) * scene_->Camera().ViewMatrix() * scene_->Projection();
  return {(device.x() + 1.0) / 2.0 * width(), (1.0 - device.y()) / 2.0 * height()};
}

void TSimulation3DViewer::updateProjection() {
  const double ratio = devicePixelRatio();
  scene_->Resize(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio), width(),
                 height());
}

void TSimulation3DViewer::initializeGL() { updateProjection(); }

void TSimulation3DViewer::resizeGL(int, int) { updateProjection(); }

void TSimulation3DViewer::paintGL() { scene_->Render(defaultFramebufferObject()); }

void TSimulation3DViewer::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  mouse_.MouseDown(at.x(), at.y());
}

void TSimulation3DViewer::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const TCameraMove move = mouse_.MouseMove(ButtonsOf(*event), at.x(), at.y());
  if (move.Kind == cmNone) return;
  scene_->Camera().Apply(move);
  update();
}

}  // namespace vantu
