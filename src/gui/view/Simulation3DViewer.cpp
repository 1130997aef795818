#include "gui/view/Simulation3DViewer.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <utility>

#include <osg/Light>
#include <osgText/Font>

#include "arena/Arena.h"
#include "foundations/WorkingDirectory.h"
#include "gui/view/ArenaNodes.h"
#include "gui/view/RobotNodes.h"
#include "gui/view/SceneNodes.h"
#include "robot/Robot.h"
#include "scene/CameraSurroundings.h"
#include "scene/RobotLook.h"
#include "scene/SceneError.h"
#include "scene/ViewSettings.h"

namespace vantu {
namespace {

// The window system's bold sans-serif face that stands for the heads-up font.
constexpr const char* HUDFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Font sizes are points; the heads-up camera counts pixels at 96 per inch.
constexpr float PixelsPerPoint = 96.0f / 72.0f;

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

}  // namespace

TSimulation3DViewer::TSimulation3DViewer(QWidget* parent)
    : QOpenGLWidget(parent),
      viewer_(new osgViewer::Viewer),
      scene_(new osg::Group),
      arenaGroup_(new osg::Group),
      fog_(new osg::Fog),
      background_(ViewBackground),
      textures_(std::make_unique<TTextureLibrary>(nullptr)) {
  arenaGroup_->setName("ArenaGroup");
  scene_->addChild(arenaGroup_.get());
  createLight();
  fog_->setMode(osg::Fog::LINEAR);
  scene_->getOrCreateStateSet()->setAttributeAndModes(fog_.get(), osg::StateAttribute::OFF);

  window_ = viewer_->setUpViewerAsEmbeddedInWindow(0, 0, width(), height());
  viewer_->setThreadingModel(osgViewer::Viewer::SingleThreaded);
  viewer_->setLightingMode(osg::View::NO_LIGHT);
  osg::Camera& camera = *viewer_->getCamera();
  camera.setCullingMode(osg::CullSettings::NO_CULLING);
  camera.setClearColor(ToVec(background_));
  createHUD();
  viewer_->setSceneData(scene_.get());
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  createViewMenu();
}

TSimulation3DViewer::~TSimulation3DViewer() {
  // The scene's textures and buffers live in this widget's context.
  makeCurrent();
  viewer_ = nullptr;
  scene_ = nullptr;
  doneCurrent();
}

void TSimulation3DViewer::SetReport(TTextureLibrary::TReport report) { report_ = std::move(report); }

void TSimulation3DViewer::createLight() {
  osg::ref_ptr<osg::Light> light = new osg::Light(0);
  light->setPosition(osg::Vec4(ToVec(LightPosition), 1.0f));
  light->setDirection(ToVec(LightDirection));
  light->setSpotCutoff(60.0f);
  light_ = new osg::LightSource;
  light_->setLight(light.get());
  light_->setStateSetModes(*scene_->getOrCreateStateSet(), osg::StateAttribute::ON);
  scene_->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::ON);
  scene_->addChild(light_.get());
}

void TSimulation3DViewer::createHUD() {
  hudText_ = new osgText::Text;
  if (osg::ref_ptr<osgText::Font> font = osgText::readRefFontFile(HUDFontFile)) {
    hudText_->setFont(font.get());
  }
  hudText_->setCharacterSize(HUDFontSize * PixelsPerPoint);
  hudText_->setAlignment(osgText::Text::LEFT_TOP);
  hudText_->setColor(ToVec(HUDTextColor));
  hudText_->setDataVariance(osg::Object::DYNAMIC);
  hudText_->setNodeMask(0);

  hudCamera_ = new osg::Camera;
  hudCamera_->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
  hudCamera_->setViewMatrix(osg::Matrixd::identity());
  hudCamera_->setClearMask(GL_DEPTH_BUFFER_BIT);
  hudCamera_->setRenderOrder(osg::Camera::POST_RENDER);
  hudCamera_->setAllowEventFocus(false);
  hudCamera_->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  hudCamera_->getOrCreateStateSet()->setAttributeAndModes(fog_.get(), osg::StateAttribute::OFF |
                                                                      osg::StateAttribute::PROTECTED);
  hudCamera_->addChild(hudText_.get());
  scene_->addChild(hudCamera_.get());
}

void TSimulation3DViewer::createViewMenu() {
  viewMenu_ = new QMenu(this);
  viewMenu_->setObjectName("ViewMenu");
  connect(addViewAction("Fit arena", "FitArena", Qt::Key_F), &QAction::triggered, this,
          [this] { FitArena(); });
  followRobot_ = addViewAction("Follow robot", "FollowRobot", Qt::Key_T);
  followRobot_->setCheckable(true);
  connect(addViewAction("Reset view", "ResetView", Qt::Key_R), &QAction::triggered, this,
          [this] { ResetView(); });
}

QAction* TSimulation3DViewer::addViewAction(const char* caption, const char* name,
                                            QKeySequence key) {
  QAction* action = viewMenu_->addAction(caption);
  action->setObjectName(name);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetShortcut);
  addAction(action);
  return action;
}

void TSimulation3DViewer::SetStartView(const TPoint3D& Target) {
  camera_.SetHome(Target);
  update();
}

void TSimulation3DViewer::FitArena() {
  camera_.FitArena(aspectRatio());
  update();
}

void TSimulation3DViewer::ResetView() {
  camera_.Reset();
  update();
}

void TSimulation3DViewer::SetFollowRobot(bool Follow) { followRobot_->setChecked(Follow); }

void TSimulation3DViewer::followRobot(const TRobot& Robot) {
  if (!FollowRobot() || !Robot.Body) return;
  const TVector& position = Robot.Body->Coordinates.Position;
  camera_.Follow(ToScenePoint(TPoint3D{position.Elements(1), position.Elements(2), 0.0}));
}

void TSimulation3DViewer::SetArena(const TArena* Arena) { arena_ = Arena; }

void TSimulation3DViewer::BuildArenaScene() {
  auto textures = std::make_unique<TTextureLibrary>(report_);
  std::vector<osg::ref_ptr<osg::MatrixTransform>> nodes;
  for (int i = 1; arena_ != nullptr && i <= arena_->GetNumberOfObjects(); ++i) {
    // An object too big to draw is left out; the replay and the rest of the arena go on.
    try {
      nodes.push_back(MakeArenaObjectNode(BuildArenaSceneObject(arena_->GetObject(i)), *textures));
    } catch (const ESceneError& error) {
      if (report_) report_(error.what());
    }
  }
  arenaGroup_->removeChildren(0, arenaGroup_->getNumChildren());
  robotGroup_ = nullptr;
  robotLook_ = T3DStructure();
  for (const auto& node : nodes) arenaGroup_->addChild(node.get());
  textures_ = std::move(textures);
  if (arena_ != nullptr) camera_.SetSurroundings(CameraSurroundings(*arena_));
  setAmbience();
  update();
}

void TSimulation3DViewer::setAmbience() {
  const std::optional<TFogSettings> fog =
      FogSettings(arena_ != nullptr ? arena_->Ambience() : nullptr);
  osg::StateSet& state = *scene_->getOrCreateStateSet();
  if (!fog) {
    state.setAttributeAndModes(fog_.get(), osg::StateAttribute::OFF);
    viewer_->getCamera()->setClearColor(ToVec(background_));
    return;
  }
  fog_->setColor(ToVec(fog->Color));
  fog_->setStart(static_cast<float>(fog->Start));
  fog_->setEnd(static_cast<float>(fog->End));
  state.setAttributeAndModes(fog_.get(), osg::StateAttribute::ON);
  viewer_->getCamera()->setClearColor(ToVec(fog->Color));
}

bool TSimulation3DViewer::FogEnabled() const {
  return scene_->getStateSet()->getMode(GL_FOG) & osg::StateAttribute::ON;
}

void TSimulation3DViewer::SetBackgroundColor(const TSceneColor& Color) {
  background_ = Color;
  if (!FogEnabled()) viewer_->getCamera()->setClearColor(ToVec(background_));
  update();
}

void TSimulation3DViewer::ShowRobot(const TRobot& Robot) {
  if (robotGroup_) arenaGroup_->removeChild(robotGroup_.get());
  robotGroup_ = new osg::MatrixTransform;
  robotGroup_->setName(Robot.Name);
  arenaGroup_->addChild(robotGroup_.get());
  robotLook_ = Robot.Body ? Build3DStructure(*Robot.Body) : T3DStructure();
  if (const std::optional<TScenePose> pose = RobotGroupPose(robotLook_)) {
    SetPose(*robotGroup_, pose->Position, pose->TurnAngle, true);
  }
  AddRobotNodes(robotLook_, *robotGroup_);
  followRobot(Robot);
  update();
}

void TSimulation3DViewer::UpdateRobotPose(const TRobot& Robot) {
  if (!robotGroup_ || !Robot.Body) return;
  Update3DStructure(robotLook_, *Robot.Body);
  if (const std::optional<TScenePose> pose = RobotGroupPose(robotLook_)) {
    SetPose(*robotGroup_, pose->Position, pose->TurnAngle, true);
  }
  followRobot(Robot);
  update();
}

void TSimulation3DViewer::UpdateArenaObjects() {
  if (arena_ == nullptr) return;
  for (int i = 1; i <= arena_->GetNumberOfObjects(); ++i) {
    const TArenaObject& object = arena_->GetObject(i);
    if (osg::MatrixTransform* node = FindSceneObject(*arenaGroup_, object.Name)) {
      const TSceneObjectPose pose = ArenaObjectPose(object);
      SetPose(*node, pose.Position, pose.TurnAngle, pose.Visible);
    }
  }
  update();
}

void TSimulation3DViewer::SetHUDText(const std::string& Text) {
  hudString_ = Text;
  hudText_->setText(Text, osgText::String::ENCODING_UTF8);
  update();
}

void TSimulation3DViewer::SetHUDTextVisible(bool Visible) {
  hudText_->setNodeMask(Visible ? ~0u : 0u);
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

osg::Matrixd TSimulation3DViewer::viewMatrix() const {
  return osg::Matrixd::lookAt(ToVec(camera_.Eye()), ToVec(camera_.Target()), osg::Vec3d(0, 1, 0));
}

double TSimulation3DViewer::aspectRatio() const {
  return height() > 0 ? static_cast<double>(width()) / height() : 1.0;
}

osg::Matrixd TSimulation3DViewer::projection() const {
  return osg::Matrixd::perspective(TViewCamera::FieldOfView, aspectRatio(), CameraNearPlaneBias,
                                   1000.0);
}

QPointF TSimulation3DViewer::ViewPoint(const TPoint3D& ScenePoint) const {
  const osg::Vec3d device = ToVec(ScenePoint) * viewMatrix() * projection();
  return {(device.x() + 1.0) / 2.0 * width(), (1.0 - device.y()) / 2.0 * height()};
}

void TSimulation3DViewer::updateProjection() {
  const double ratio = devicePixelRatio();
  const int pixelWidth = static_cast<int>(width() * ratio);
  const int pixelHeight = static_cast<int>(height() * ratio);
  window_->resized(0, 0, pixelWidth, pixelHeight);
  window_->getEventQueue()->windowResize(0, 0, pixelWidth, pixelHeight);
  viewer_->getCamera()->setViewport(0, 0, pixelWidth, pixelHeight);
  viewer_->getCamera()->setProjectionMatrix(projection());
  hudCamera_->setProjectionMatrix(osg::Matrixd::ortho2D(0.0, width(), 0.0, height()));
  hudText_->setPosition(osg::Vec3(static_cast<float>(HUDTextX),
                                  static_cast<float>(height() - HUDTextY), 0.0f));
}

void TSimulation3DViewer::initializeGL() { updateProjection(); }

void TSimulation3DViewer::resizeGL(int, int) { updateProjection(); }

void TSimulation3DViewer::paintGL() {
  window_->setDefaultFboId(defaultFramebufferObject());
  viewer_->getCamera()->setViewMatrix(viewMatrix());
  viewer_->frame();
}

void TSimulation3DViewer::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  mouse_.MouseDown(at.x(), at.y());
  rightClickPending_ = event->buttons() == Qt::RightButton;
}

void TSimulation3DViewer::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (at != QPoint(mouse_.MouseX, mouse_.MouseY)) rightClickPending_ = false;
  const TCameraMove move = mouse_.MouseMove(ButtonsOf(*event), at.x(), at.y());
  if (move.Kind == cmNone) return;
  camera_.Apply(move);
  update();
}

void TSimulation3DViewer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton || !rightClickPending_) return;
  rightClickPending_ = false;
  viewMenu_->popup(event->globalPosition().toPoint());
}

void TSimulation3DViewer::wheelEvent(QWheelEvent* event) {
  // One notch of an ordinary wheel is 120 eighths of a degree.
  camera_.Apply(TMouseNavigation::Wheel(event->angleDelta().y() / 120.0));
  update();
}

}  // namespace vantu
