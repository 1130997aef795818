#include "cli/PictureCommands.h"

#include <QFont>
#include <QPainter>
#include <fstream>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "cli/CommandErrors.h"
#include "cli/RunFiles.h"
#include "pictures/FitnessPlot.h"
#include "pictures/OffscreenGui.h"
#include "pictures/PictureFile.h"
#include "pictures/RobotOutline.h"
#include "pictures/TrajectoryMap.h"
#include "run/FitnessSummary.h"
#include "run/ReplayRecord.h"

namespace vantu {

namespace {

const QSize plotSize(900, 560);
const QSize mapSize(1000, 760);

void writeLines(const std::string& fileName, const std::vector<std::string>& lines) {
  std::ofstream file(fileName, std::ios::binary);
  for (const std::string& line : lines) file << line << '\n';
  file.flush();
  if (!file) throw ECommandError(fileName + ": cannot be written");
}

// Every picture uses the same plain font, so that pictures look alike on every machine.
void setPictureFont(QPainter& painter) {
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  painter.setFont(font);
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
      setPictureFont(painter);
      DrawFitnessPlot(painter, area, summary);
    });
    out << Options.PictureFile << '\n';
    // After the picture, so that a picture file name it cannot serve leaves nothing behind.
    if (!Options.CsvFile.empty()) {
      writeLines(Options.CsvFile, FitnessSummaryCsv(summary));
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
    EnsureGuiForPainting();
    SavePicture(Options.PictureFile, mapSize, [&](QPainter& painter, const QRectF& area) {
      setPictureFont(painter);
      DrawTrajectoryMap(painter, area, *arena, replay, OutlineOf(*robot));
    });
    out << Options.PictureFile << '\n';
  });
}

}  // namespace vantu
