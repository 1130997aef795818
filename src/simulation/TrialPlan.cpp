#include "simulation/TrialPlan.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "agent/Robot.h"

namespace vantu {

namespace {

bool runOne(TRobot& robot, const TTrialSetup& setup, const TTrialPlan& plan, int trial,
            TRandom& random, const std::function<bool()>& afterStep) {
  if (plan.Starts.empty()) return RunTrial(robot, setup, random, afterStep);
  TVantuRobotSimulation simulation;
  PrepareTrialAt(simulation, robot, setup, random, plan.Starts[static_cast<std::size_t>(trial)]);
  return StepUntilEnded(simulation, afterStep);
}

}  // namespace

double CombinedFitness(std::vector<double> fitness, TTrialFitness how) {
  if (fitness.empty()) return 0.0;
  std::sort(fitness.begin(), fitness.end());
  switch (how) {
    case TTrialFitness::Min:
      return fitness.front();
    case TTrialFitness::Median: {
      const std::size_t half = fitness.size() / 2;
      return fitness.size() % 2 == 1 ? fitness[half] : (fitness[half - 1] + fitness[half]) / 2;
    }
    case TTrialFitness::Mean:
      break;
  }
  return std::accumulate(fitness.begin(), fitness.end(), 0.0) / static_cast<double>(fitness.size());
}

bool RunTrials(TRobot& robot, const TTrialSetup& setup, const TTrialPlan& plan, TRandom& random,
               const std::function<bool()>& afterStep) {
  if (plan.Single()) return RunTrial(robot, setup, random, afterStep);
  // Every trial starts from the robot as it was given; the last one runs on the robot itself.
  const std::unique_ptr<TRobot> given = TRobot::CreateCopy(robot);
  std::vector<double> fitness;
  for (int trial = 0; trial < plan.Trials; ++trial) {
    const bool last = trial == plan.Trials - 1;
    const std::unique_ptr<TRobot> copy = last ? nullptr : TRobot::CreateCopy(*given);
    TRobot& runner = last ? robot : *copy;
    if (!runOne(runner, setup, plan, trial, random, afterStep)) return false;
    fitness.push_back(runner.Fitness);
  }
  robot.Fitness = CombinedFitness(std::move(fitness), plan.Fitness);
  return true;
}

}  // namespace vantu
