#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "simulation/StartPoses.h"

namespace vantu {

// Where the trials of an individual start.
enum class TStartPoseSource : std::uint8_t {
  File,    // the robot file's start, every trial
  Random,  // poses drawn anew every generation, the same for every individual of it
};

// How the fitness of several trials becomes the individual's.
enum class TTrialFitness : std::uint8_t { Mean, Min, Median };

// How an individual is rated: by one trial from the robot file's start unless told otherwise.
struct TTrialPlan {
  int Trials = 1;
  std::vector<TStartPose> Starts;  // one for each trial; empty: the robot file's start
  TTrialFitness Fitness = TTrialFitness::Mean;

  bool Single() const { return Trials == 1 && Starts.empty(); }
};

// The fitness of the trials combined as asked; the median of an even count is the mean of the
// middle two.
double CombinedFitness(std::vector<double> fitness, TTrialFitness how);

// Runs the plan's trials one after the other, all drawing from random, and leaves the robot as
// its last trial left it with the combined fitness. A single trial is exactly RunTrial.
// afterStep as for RunTrial; returns whether every trial ended.
bool RunTrials(TRobot& robot, const TTrialSetup& setup, const TTrialPlan& plan, TRandom& random,
               const std::function<bool()>& afterStep);

}  // namespace vantu
