#include "cli/BrainCommand.h"

#include <QPainter>

#include "agent/Robot.h"
#include "brain/Brain.h"
#include "cli/CommandErrors.h"
#include "cli/EvolveProgress.h"
#include "cli/ReplayFilesCommand.h"
#include "pictures/BrainDrawing.h"
#include "pictures/OffscreenGui.h"
#include "pictures/PictureFile.h"
#include "run/ControlSpans.h"
#include "run/ReplayRecord.h"
#include "run/RunController.h"

namespace vantu {

namespace {

constexpr int pictureWidth = 1200;

// The seconds in control from the generation's replay, where Inspect or `replay` wrote one of
// the same behaviors; none otherwise.
std::vector<double> secondsInControl(const std::filesystem::path& run, int generation,
                                     const std::vector<TBehaviorFormula>& behaviors) {
  const std::string folder = ReplayFolderName(generation);
  for (const std::filesystem::path& replay : {run / folder, run / "Replays" / folder}) {
    if (!std::filesystem::is_directory(replay)) continue;
    const TReplayRecord record = ReadReplayFolder(replay);
    if (record.Behaviors.size() != behaviors.size()) continue;
    return TimeInControl(record);
  }
  return {};
}

}  // namespace

int RunBrainCommand(const TBrainOptions& Options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::filesystem::path run = Options.RunFolder;
    int generation = GenerationAsked(Options.Generation);
    TEvolveProgress progress(err, false);
    TRunController controller(progress, run.parent_path());
    controller.Open(run);
    if (generation < 0) generation = controller.Generation() - 1;
    const std::unique_ptr<TRobot> robot = controller.BestRobotAfter(generation);
    robot->ApplyGenome();  // the evolved polynomials, which a trial would apply itself
    TBrainPicture brain;
    brain.Behaviors = BehaviorFormulas(*robot->Brain);
    brain.SecondsInControl = secondsInControl(run, generation, brain.Behaviors);
    brain.Title = QString("The best robot after generation %1, fitness %2")
                      .arg(generation)
                      .arg(robot->Fitness, 0, 'f', 3);
    EnsureGuiForPainting();
    SavePicture(Options.PictureFile, QSize(pictureWidth, BrainPictureHeight(brain)),
                [&](QPainter& painter, const QRectF& area) {
                  SetPictureFont(painter);
                  DrawBrain(painter, area, brain);
                });
    out << Options.PictureFile << '\n';
  });
}

}  // namespace vantu
