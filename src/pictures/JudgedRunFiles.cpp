#include "pictures/JudgedRunFiles.h"

#include <QPainter>

#include "foundations/LinesFile.h"
#include "pictures/FitnessDistribution.h"
#include "pictures/RobotOutline.h"
#include "pictures/TrialPathsMap.h"

namespace vantu {

TPictureDrawing JudgedPathsDrawing(const std::vector<TJudgedTrial>& Trials,
                                   const std::vector<TJudgingArena>& Arenas, int Arena,
                                   const TRobot& Robot) {
  std::vector<std::vector<TReplayPose>> paths;
  for (const TJudgedTrial& trial : Trials) {
    if (trial.Arena == Arena) paths.push_back(trial.Path);
  }
  const TArena& arena = *Arenas[static_cast<std::size_t>(Arena)].Arena;
  return [paths = std::move(paths), &arena, outline = OutlineOf(Robot)](QPainter& painter,
                                                                        const QRectF& area) {
    SetPictureFont(painter);
    DrawTrialPathsMap(painter, area, arena, paths, outline);
  };
}

TPictureDrawing JudgedFitnessDrawing(const std::vector<TJudgedTrial>& Trials) {
  std::vector<double> fitness;
  for (const TJudgedTrial& trial : Trials) fitness.push_back(trial.Fitness);
  const double median = SummarizeJudgedTrials(Trials).Median;
  return [fitness = std::move(fitness), median](QPainter& painter, const QRectF& area) {
    SetPictureFont(painter);
    DrawFitnessDistribution(painter, area, fitness, median);
  };
}

TJudgedRunFiles WriteJudgedRunFiles(const std::filesystem::path& Folder,
                                    const std::vector<TJudgedTrial>& Trials,
                                    const std::vector<TJudgingArena>& Arenas, const TRobot& Robot,
                                    const TJudgingSettings& Settings) {
  std::filesystem::create_directories(Folder);
  TJudgedRunFiles files{
      Folder / "Trials.txt", Folder / EvaluationSummaryFileName, {}, Folder / "Fitness.png"};
  WriteLines(files.Table.string(), JudgedTrialTable(Trials, Arenas));
  for (std::size_t a = 0; a < Arenas.size(); ++a) {
    const std::string name =
        Arenas.size() == 1 ? "Paths.png" : "Paths_" + std::to_string(a + 1) + ".png";
    files.Paths.push_back(Folder / name);
    SavePicture(files.Paths.back(), JudgedPathsSize,
                JudgedPathsDrawing(Trials, Arenas, static_cast<int>(a), Robot));
  }
  SavePicture(files.Fitness, JudgedFitnessSize, JudgedFitnessDrawing(Trials));
  WriteLines(files.Summary.string(), JudgedSummaryLines(SummarizeJudgedTrials(Trials),
                                                        JudgingSettingLines(Settings, Arenas)));
  return files;
}

}  // namespace vantu
