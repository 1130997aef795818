#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "arena/ObjectFootprint.h"
#include "pictures/JudgedRunFiles.h"
#include "run/PostEvaluation.h"

namespace vantu {

class TRunController;

// What the user asks of a post-evaluation in the evolution window.
struct TEvaluationRequest {
  int Trials = 20;
  TFloorRectangle StartArea;
  int Jobs = 1;
};

// A judged best robot: its trials, the files written and what the pictures are drawn with.
struct TBestRobotEvaluation {
  std::unique_ptr<TArena> Arena;
  std::unique_ptr<TRobot> Robot;
  std::vector<TJudgingArena> Arenas;  // the one arena, with the start area asked
  std::vector<TJudgedTrial> Trials;
  TJudgedRunFiles Files;
};

// Judges the best robot of the controller's run as `vantu-cli evaluate` does, into the run
// folder: from the controller while it holds the run Paused, else (after End) from the
// checkpoint in the last run's folder. The trials run on other threads while serveEvents is
// called, so that the window stays responsive; it must not change the controller's run.
TBestRobotEvaluation EvaluateBestRobot(const TRunController& controller,
                                       const TEvaluationRequest& request,
                                       const std::function<void()>& serveEvents);

}  // namespace vantu
