#include "cli/PictureCommands.h"

#include <QPainter>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "cli/CommandErrors.h"
#include "cli/PictureOutput.h"
#include "cli/RunFiles.h"
#include "definitions/TextConversion.h"
#include "pictures/FitnessPlot.h"
#include "pictures/OffscreenGui.h"
#include "pictures/PictureFile.h"
#include "pictures/RobotOutline.h"
#include "pictures/TrajectoryMap.h"
#include "run/FitnessSummary.h"
#include "run/ReplayRecord.h"
#include "run/ResultFileReader.h"

namespace vantu {

namespace {

const QSize plotSize(900, 560);
const QSize mapSize(1000, 760);

// A replay of another arena, or a damaged one, would leave nothing of the arena to see.
void checkPosesNearArena(const std::string& folder, const TArena& arena,
                         const TReplayRecord& replay, const TRobotOutline& robot) {
  const int far = FirstPoseFarOutside(arena, replay, robot);
  if (far < 0) return;
  const TReplayPose& pose = replay.Poses[static_cast<std::size_t>(far)];
  // The coordinates file holds its header line, then one line per step.
  throw ECommandError(FindResultFile(folder, "RobotCoordinates_Gen").string() + ", line " +
                      std::to_string(far + 2) + ": the position " + RealToText(pose.X) + " " +
                      RealToText(pose.Y) +
                      " is not a number or lies far outside the arena; is it a replay of "
                      "another arena?");
}

}  // namespace

int RunPlotCommand(const TPlotOptions& Options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    std::vector<TFitnessHistory> runs;
    for (const std::string& folder : Options.RunFolders) runs.push_back(ReadFitnessHistory(folder));
    const TFitnessSummary summary = SummarizeRuns(runs);
    if (summary.Runs.empty()) throw ECommandError("no generation to plot: the runs evaluated none");
    EnsureGuiForPainting();
    SavePicture(Options.PictureFile, plotSize, [&](QPainter& painter, const QRectF& area) {
      SetPictureFont(painter);
      DrawFitnessPlot(painter, area, summary);
    });
    out << Options.PictureFile << '\n';
    // After the picture, so that a picture file name it cannot serve leaves nothing behind.
    if (!Options.CsvFile.empty()) {
      WriteLines(Options.CsvFile, FitnessSummaryCsv(summary));
      out << Options.CsvFile << '\n';
    }
  });
}

int RunMapCommand(const TMapOptions& Options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const TReplayRecord replay = ReadReplayFolder(Options.ReplayFolder);
    const TRunParameters files =
        FilesOfRun(RunFolderOfReplay(Options.ReplayFolder), Options.ArenaFile, Options.RobotFile);
    const auto arena = TArena::LoadFromFile(files.ArenaFileName);
    const auto robot = TRobot::Create();
    robot->LoadFromFile(files.RobotFileName);
    checkPosesNearArena(Options.ReplayFolder, *arena, replay, OutlineOf(*robot));
    EnsureGuiForPainting();
    SavePicture(Options.PictureFile, mapSize, [&](QPainter& painter, const QRectF& area) {
      SetPictureFont(painter);
      DrawTrajectoryMap(painter, area, *arena, replay, OutlineOf(*robot));
    });
    out << Options.PictureFile << '\n';
  });
}

}  // namespace vantu
