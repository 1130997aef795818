#pragma once

#include <QSize>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures/PictureFile.h"
#include "run/JudgedTrialsReport.h"

namespace vantu {

class TRobot;

// The sizes at which the two pictures of a judged robot are written.
inline constexpr QSize JudgedPathsSize(1000, 760);
inline constexpr QSize JudgedFitnessSize(800, 500);

// Every path of the trials in one of the arenas, with the robot's outline at their starts. The
// drawing keeps a link to that arena.
TPictureDrawing JudgedPathsDrawing(const std::vector<TJudgedTrial>& Trials,
                                   const std::vector<TJudgingArena>& Arenas, int Arena,
                                   const TRobot& Robot);
// The distribution of the trials' fitness with its median.
TPictureDrawing JudgedFitnessDrawing(const std::vector<TJudgedTrial>& Trials);

// The files of a judged robot written into Folder, made when missing.
struct TJudgedRunFiles {
  std::filesystem::path Table;               // Trials.txt
  std::filesystem::path Summary;             // Summary.txt
  std::vector<std::filesystem::path> Paths;  // Paths.png, or Paths_<n>.png for several arenas
  std::filesystem::path Fitness;             // Fitness.png
};

// Writes the trial table, the two pictures and, last, the summary under the settings. They are
// written beside Folder first and take its place whole, so that a failure leaves an earlier
// evaluation there as it was. Throws, writing nothing, when Folder holds files an evaluation
// does not write.
TJudgedRunFiles WriteJudgedRunFiles(const std::filesystem::path& Folder,
                                    const std::vector<TJudgedTrial>& Trials,
                                    const std::vector<TJudgingArena>& Arenas, const TRobot& Robot,
                                    const TJudgingSettings& Settings);

}  // namespace vantu
