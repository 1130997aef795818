#include "gui/view/Simulation3DReplayView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "render/SceneNodes.h"
#include "render/VideoProbe.h"
#include "render/ViewTestScene.h"
#include "run/RunController.h"
#include "scene/SceneCoordinates.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

// A run whose window holds the replay view: the controller's replay hooks go to the view,
// and a test may look at every step.
struct ReplayFixture : TRunObserver {
  TempDirectory Directory;
  QWidget Window;
  QWidget* Panel = new QWidget(&Window);
  TRunController Controller{*this, Directory.Path(), [] { return std::string("stamp"); }};
  bool RecordAVI = false;
  bool ShowHUDText = true;
  std::optional<TVideoSettings> VideoAnswer;
  std::int64_t Clock = 0;  // milliseconds; advanced only by serving events
  std::int64_t ClockPerServe = 1;
  std::function<void(const TRobot&)> OnStep;
  int Served = 0;
  std::function<void()> OnServe;
  int Steps = 0;
  std::unique_ptr<TSimulation3DReplayView> View;

  ReplayFixture() {
    (new QVBoxLayout(&Window))->addWidget(Panel);
    Window.resize(321, 241);
    Window.show();
    TReplayViewOptions options;
    options.RecordAVI = [this] { return RecordAVI; };
    options.ShowHUDText = [this] { return ShowHUDText; };
    options.TimeStep = [this] { return Controller.SimulationParameters().TimeStep; };
    options.AskVideo = [this](QWidget&) { return VideoAnswer; };
    options.Clock = [this] { return Clock; };
    options.Serve = [this](std::int64_t) {
      ++Served;
      Clock += ClockPerServe;
      QApplication::processEvents();
      if (OnServe) OnServe();
    };
    View = std::make_unique<TSimulation3DReplayView>(*Panel, std::move(options));
  }

  TSimulation3DViewer& Viewer() { return View->Viewer(); }

  // Initializes with the arena and evaluates one generation.
  void Start(const std::filesystem::path& arena, const char* timeStep, const char* maximumTime) {
    TRunParameters parameters;
    parameters.ArenaFileName = arena.string();
    parameters.RobotFileName = VANTU_TEST_DATA "/brain/Robot.txt";
    parameters.PopulationSize = "3";
    parameters.TimeStep = timeStep;
    parameters.MaximumSimulationTime = maximumTime;
    Controller.Initialize(parameters);
    Controller.Run();
  }
  // Inspects and returns the fake clock's advance during the replay.
  std::int64_t Inspect() {
    Steps = 0;
    const std::int64_t before = Clock;
    Controller.Inspect();
    return Clock - before;
  }

  void GenerationEvaluated(int, double, double) override { Controller.Pause(); }
  void ReplayStarted(const TRobot& robot) override {
    View->ReplayStarted(*Controller.Arena(), robot);
  }
  void ReplayStepped(double time, const TRobot& robot, const std::string& behavior) override {
    ++Steps;
    View->ReplayStepped(time, robot, behavior);
    if (OnStep) OnStep(robot);
  }
  void ReplayFinished(const TRobot& robot) override { View->ReplayFinished(robot); }
};

TEST(Simulation3DReplayViewTest, RobotGroupFollowsTheReplayedRobotInRealTime) {
  ReplayFixture replay;
  replay.Start(WriteRoom(replay.Directory.Path(), "room.txt"), "0.1", "1.0");
  std::vector<osg::Vec3d> places;
  replay.OnStep = [&](const TRobot& robot) {
    const osg::Vec3d place = osg::Vec3d() * replay.Viewer().RobotGroup()->getMatrix();
    const TVector& position = robot.Body->Coordinates.Position;
    EXPECT_NEAR(
        (place - ToVec(ToScenePoint(TPoint3D{position.Elements(1), position.Elements(2), 0.0})))
            .length(),
        0.0, 1e-9);
    places.push_back(place);
    replay.ShowHUDText = false;  // takes effect at the next replay
    EXPECT_EQ(replay.Viewer().HUDText(), "Active behavior: " + robot.Brain->LastLeaf->Name);
  };
  const std::int64_t waited = replay.Inspect();

  ASSERT_GT(replay.Steps, 1);
  EXPECT_GT((places.back() - places.front()).length(), 0.0) << "the robot never moved";
  EXPECT_EQ(waited, 100 * replay.Steps);  // Round(0.1 x 1000) milliseconds a step
  EXPECT_TRUE(replay.Viewer().HUDTextVisible());
  EXPECT_FALSE(replay.View->Recording());
  replay.OnStep = nullptr;
  replay.Inspect();
  EXPECT_FALSE(replay.Viewer().HUDTextVisible());
}

TEST(Simulation3DReplayViewTest, RecordsAFrameEveryFourStepsWhileTheItemIsChecked) {
  struct Case {
    const char* Name;
    bool Answered;
    int UncheckedAfter;  // steps; 0: checked throughout
  } cases[] = {{"whole replay", true, 0},
               {"unchecked after step 5", true, 5},
               {"dialog cancelled", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ReplayFixture replay;
    replay.Start(WriteRoom(replay.Directory.Path(), "room.txt"), "0.01", "0.2");
    const std::string file = (replay.Directory.Path() / "replay.avi").string();
    if (c.Answered) replay.VideoAnswer = TVideoSettings{file, TVideoCodec::MotionJpeg};
    replay.RecordAVI = true;
    replay.OnStep = [&](const TRobot&) {
      EXPECT_EQ(replay.View->Recording(), c.Answered);
      if (replay.Steps == c.UncheckedAfter) replay.RecordAVI = false;
    };
    const std::int64_t waited = replay.Inspect();
    EXPECT_FALSE(replay.View->Recording());

    if (!c.Answered) {
      EXPECT_FALSE(std::filesystem::exists(file));
      EXPECT_EQ(waited, 10 * replay.Steps);  // paced as usual
      continue;
    }
    EXPECT_EQ(waited, replay.Steps);  // one round of events a step, no waiting
    const int checkedSteps = c.UncheckedAfter > 0 ? c.UncheckedAfter : replay.Steps;
    const TVideoProbe probe = ProbeVideo(file);
    EXPECT_EQ(probe.CodecName, "mjpeg");
    EXPECT_EQ(probe.FrameRate, "25/1");
    EXPECT_EQ(probe.Frames, (checkedSteps + 3) / 4);
    const qreal ratio = replay.Viewer().devicePixelRatio();
    EXPECT_EQ(probe.Width, static_cast<int>(replay.Viewer().width() * ratio) / 2 * 2);
    EXPECT_EQ(probe.Height, static_cast<int>(replay.Viewer().height() * ratio) / 2 * 2);
  }
}

TEST(Simulation3DReplayViewTest, ClosingTheWindowEndsTheWaiting) {
  ReplayFixture replay;
  replay.Start(WriteRoom(replay.Directory.Path(), "room.txt"), "0.1", "1.0");
  replay.ClockPerServe = 0;  // time stands still: only the close can end a step's wait
  replay.OnServe = [&] {
    if (replay.Served == 5) {
      QCloseEvent close;
      QApplication::sendEvent(&replay.Window, &close);
    }
    if (replay.Served > 1000) throw std::runtime_error("the replay still waits");
  };
  replay.Inspect();
  EXPECT_EQ(replay.Steps, 11);
  EXPECT_EQ(replay.Served, 4 + replay.Steps);
}

TEST(Simulation3DReplayViewTest, ANewArenaReplacesTheOldOneInTheView) {
  ReplayFixture replay;
  replay.Start(WriteRoom(replay.Directory.Path(), "room.txt",
                         "object Pillar: TWall\n  Position = 1.0 1.0 0.0\n  Length = 0.2\nend\n"),
               "0.1", "0.3");
  replay.Inspect();
  EXPECT_NE(FindSceneObject(replay.Viewer().ArenaGroup(), "Pillar"), nullptr);
  replay.Controller.End();

  replay.Start(WriteRoom(replay.Directory.Path(), "other.txt",
                         "object Air: TAmbience\n  Fog = True\n  FogColor = 1\nend\n"
                         "object Crate: TWall\n  Position = 1.0 1.0 0.0\n  Length = 0.2\nend\n"),
               "0.1", "0.3");
  replay.Inspect();
  EXPECT_EQ(FindSceneObject(replay.Viewer().ArenaGroup(), "Pillar"), nullptr);
  EXPECT_NE(FindSceneObject(replay.Viewer().ArenaGroup(), "Crate"), nullptr);
  EXPECT_TRUE(replay.Viewer().FogEnabled());
}

}  // namespace
}  // namespace vantu
