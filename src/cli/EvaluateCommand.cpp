#include "cli/EvaluateCommand.h"

#include <QPainter>
#include <memory>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "cli/CommandErrors.h"
#include "cli/EvolveProgress.h"
#include "cli/PictureOutput.h"
#include "cli/ReplayFilesCommand.h"
#include "definitions/TextConversion.h"
#include "pictures/FitnessDistribution.h"
#include "pictures/OffscreenGui.h"
#include "pictures/PictureFile.h"
#include "pictures/RobotOutline.h"
#include "pictures/TrialPathsMap.h"
#include "run/JudgedTrialsReport.h"
#include "run/RunController.h"

namespace vantu {

namespace {

const QSize pathsSize(1000, 760);
const QSize distributionSize(800, 500);

TStartHeading headingOf(const std::string& name) {
  if (name == "random") return TStartHeading::Random;
  if (name == "file") return TStartHeading::File;
  throw ECommandError("--heading " + name + ": random or file");
}

std::optional<TFloorRectangle> startAreaOf(const std::vector<double>& corners) {
  if (corners.empty()) return std::nullopt;
  if (corners.size() != 4 || !(corners[0] < corners[2]) || !(corners[1] < corners[3])) {
    throw ECommandError("--start-area: four numbers X0 Y0 X1 Y1 with X0 < X1 and Y0 < Y1");
  }
  TFloorRectangle area;
  area.Add(corners[0], corners[1]);
  area.Add(corners[2], corners[3]);
  return area;
}

// The arenas, loaded and each with its start area.
struct TLoadedArenas {
  std::vector<std::unique_ptr<TArena>> Owned;
  std::vector<TJudgingArena> Judging;
};

TLoadedArenas loadArenas(const std::vector<std::string>& files,
                         const std::optional<TFloorRectangle>& area) {
  TLoadedArenas arenas;
  for (const std::string& file : files) {
    arenas.Owned.push_back(TArena::LoadFromFile(file));
    TArena& arena = *arenas.Owned.back();
    TFloorRectangle start;
    try {
      start = area ? *area : FloorArea(arena);
    } catch (const std::runtime_error& error) {
      throw ECommandError(file + ": " + error.what() + "; give --start-area");
    }
    arenas.Judging.push_back({file, &arena, start});
  }
  return arenas;
}

std::vector<std::string> settingLines(const TEvaluateOptions& options, int generation,
                                      const std::vector<TJudgingArena>& arenas) {
  std::vector<std::string> lines{
      "Run: " + options.RunFolder, "Best robot after generation: " + std::to_string(generation),
      "Trials per arena: " + std::to_string(options.Trials), "Start heading: " + options.Heading,
      "Seed: " + std::to_string(options.Seed)};
  for (const TJudgingArena& arena : arenas) {
    const TFloorRectangle& a = arena.Area;
    lines.push_back("Arena: " + arena.Name + ", start area " + RealToText(a.Left) + " " +
                    RealToText(a.Bottom) + " " + RealToText(a.Right) + " " + RealToText(a.Top));
  }
  return lines;
}

void savePictures(const std::filesystem::path& folder, const std::vector<TJudgedTrial>& trials,
                  const std::vector<TJudgingArena>& arenas, const TRobot& robot, double median) {
  EnsureGuiForPainting();
  for (std::size_t a = 0; a < arenas.size(); ++a) {
    std::vector<std::vector<TReplayPose>> paths;
    for (const TJudgedTrial& trial : trials) {
      if (trial.Arena == static_cast<int>(a)) paths.push_back(trial.Path);
    }
    const std::string name =
        arenas.size() == 1 ? "Paths.png" : "Paths_" + std::to_string(a + 1) + ".png";
    SavePicture(folder / name, pathsSize, [&](QPainter& painter, const QRectF& area) {
      SetPictureFont(painter);
      DrawTrialPathsMap(painter, area, *arenas[a].Arena, paths, OutlineOf(robot));
    });
  }
  std::vector<double> fitness;
  for (const TJudgedTrial& trial : trials) fitness.push_back(trial.Fitness);
  SavePicture(folder / "Fitness.png", distributionSize, [&](QPainter& painter, const QRectF& area) {
    SetPictureFont(painter);
    DrawFitnessDistribution(painter, area, fitness, median);
  });
}

}  // namespace

int RunEvaluateCommand(const TEvaluateOptions& Options, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] {
    const std::filesystem::path run = Options.RunFolder;
    const int asked = GenerationAsked(Options.Generation);
    const TStartHeading heading = headingOf(Options.Heading);
    const std::optional<TFloorRectangle> area = startAreaOf(Options.StartArea);
    TEvolveProgress progress(err, false);
    // Open holds the run folder's lock until the evaluation is written.
    TRunController controller(progress, run.parent_path());
    controller.Open(run);
    const std::unique_ptr<TRobot> robot = controller.BestRobotAfter(asked);
    const int generation = asked < 0 ? controller.Generation() - 1 : asked;
    const TLoadedArenas arenas =
        loadArenas(Options.ArenaFiles.empty() ? std::vector{controller.Parameters().ArenaFileName}
                                              : Options.ArenaFiles,
                   area);
    const std::vector<TJudgedTrial> trials =
        PostEvaluate({*robot, arenas.Judging, controller.SimulationParameters(), Options.Trials,
                      heading, Options.Seed, Options.Jobs, Options.Remote});

    const std::filesystem::path folder =
        Options.Out.empty() ? run / ("Evaluation_Gen_" + std::to_string(generation))
                            : std::filesystem::path(Options.Out);
    std::filesystem::create_directories(folder);
    const TJudgedSummary summary = SummarizeJudgedTrials(trials);
    WriteLines((folder / "Trials.txt").string(), JudgedTrialTable(trials, arenas.Judging));
    WriteLines((folder / "Summary.txt").string(),
               JudgedSummaryLines(summary, settingLines(Options, generation, arenas.Judging)));
    savePictures(folder, trials, arenas.Judging, *robot, summary.Median);
    out << folder.lexically_normal().string() << '\n';
  });
}

}  // namespace vantu
