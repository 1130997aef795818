// Runs a short evolution, replays its best robot in the 3-D view framed to the whole arena
// and saves a picture of the view at a moment of the replay:
//   vantu-replay-screenshot ARENA ROBOT PICTURE.png [GENERATIONS] [SECONDS]
// The replay is not paced; the picture is taken at the step that starts at SECONDS of
// simulated time (5 by default), or at the replay's end when it stops sooner.
#include <QApplication>
#include <QImage>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "arena/Arena.h"
#include "gui/view/Simulation3DReplayView.h"
#include "run/RunController.h"

namespace {

using namespace vantu;

class TScreenshotRun : public TRunObserver {
public:
  TScreenshotRun(QWidget& panel, const std::filesystem::path& output, int generations,
                 double seconds, QString picture)
      : controller_(*this, output),
        generations_(generations),
        seconds_(seconds),
        picture_(std::move(picture)) {
    TReplayViewOptions options;
    options.RecordAVI = [] { return false; };
    options.ShowHUDText = [] { return true; };
    options.TimeStep = [this] { return controller_.SimulationParameters().TimeStep; };
    options.Report = [](const std::string& message) {
      std::fprintf(stderr, "%s\n", message.c_str());
    };
    // A clock that has always run ahead, so no step waits.
    options.Clock = [this] { return clock_ += 1000000; };
    view_ = std::make_unique<TSimulation3DReplayView>(panel, std::move(options));
  }

  void Run(const TRunParameters& parameters) {
    controller_.Initialize(parameters);
    controller_.Run();
    controller_.Inspect();
  }
  bool Saved() const { return saved_; }

private:
  void GenerationEvaluated(int, double, double) override {
    if (++evaluated_ >= generations_) controller_.Pause();
  }
  void ReplayStarted(const TRobot& robot) override {
    view_->ReplayStarted(*controller_.Arena(), robot);
  }
  void ReplayStepped(double time, const TRobot& robot, const std::string& behavior) override {
    view_->ReplayStepped(time, robot, behavior);
    if (!saved_ && time >= seconds_) save();
  }
  void ReplayFinished(const TRobot& robot) override {
    if (!saved_) save();
    view_->ReplayFinished(robot);
  }
  void save() { saved_ = view_->Viewer().Picture().save(picture_); }

  TRunController controller_;
  std::unique_ptr<TSimulation3DReplayView> view_;
  int generations_;
  int evaluated_ = 0;
  double seconds_;
  QString picture_;
  std::int64_t clock_ = 0;
  bool saved_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s ARENA ROBOT PICTURE.png [GENERATIONS] [SECONDS]\n", argv[0]);
    return 2;
  }
  try {
    QWidget window;
    window.setWindowTitle("Vantu replay");
    auto* panel = new QWidget;
    (new QVBoxLayout(&window))->addWidget(panel);
    window.layout()->setContentsMargins(0, 0, 0, 0);
    window.resize(800, 600);
    window.show();

    TRunParameters parameters;
    parameters.ArenaFileName = argv[1];
    parameters.RobotFileName = argv[2];
    parameters.PopulationSize = "12";
    parameters.MaximumSimulationTime = "20.0";
    parameters.TimeStep = "0.05";
    TScreenshotRun run(*panel, std::filesystem::current_path(), argc > 4 ? std::stoi(argv[4]) : 3,
                       argc > 5 ? std::stod(argv[5]) : 5.0, QString::fromLocal8Bit(argv[3]));
    run.Run(parameters);
    if (!run.Saved()) {
      std::fprintf(stderr, "The picture %s could not be saved\n", argv[3]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
