#include "cli/EvaluateCommand.h"

#include <memory>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "cli/CommandErrors.h"
#include "cli/EvolveProgress.h"
#include "cli/ReplayFilesCommand.h"
#include "pictures/JudgedRunFiles.h"
#include "pictures/OffscreenGui.h"
#include "run/RunController.h"

namespace vantu {

namespace {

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
                      heading, Options.Seed, Options.Jobs});

    const std::filesystem::path folder = Options.Out.empty() ? run / JudgingFolderName(generation)
                                                             : std::filesystem::path(Options.Out);
    EnsureGuiForPainting();
    WriteJudgedRunFiles(
        folder, trials, arenas.Judging, *robot,
        {Options.RunFolder, generation, Options.Trials, Options.Heading, Options.Seed});
    out << folder.lexically_normal().string() << '\n';
  });
}

}  // namespace vantu
