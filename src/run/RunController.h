#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "foundations/Random.h"
#include "run/Results.h"
#include "run/RunObserver.h"
#include "run/RunParameters.h"
#include "run/RunState.h"
#include "simulation/Simulation.h"

namespace vantu {

class TArena;
class TEA;
class TRobot;

// An evolution run without any window: Initialize, Run until a pause is honoured between
// generations, Inspect the best robot, End to write the run files. The window and the command
// line translate their actions into these calls and show what the observer reports.
class TRunController {
public:
  // Run directories are created in outputDirectory; the time stamp source can be replaced
  // for tests.
  TRunController(TRunObserver& observer, std::filesystem::path outputDirectory,
                 std::function<std::string()> timeStamp = CurrentRunTimeStamp);
  ~TRunController();

  // Parses the boxes and loads the files in their fixed order; a failure throws the error
  // of that step and leaves the controller Idle with no run.
  void Initialize(const TRunParameters& parameters);
  // Evaluates generations until a requested pause is honoured between two of them.
  void Run();
  void Pause();
  // The number of threads that evaluate the individuals of a generation, the calling one
  // included; the result files are the same for every number. Takes effect at the next
  // generation.
  void SetJobs(int jobs);
  // Other processes that evaluate besides the threads, or nullptr; outlives the run.
  void SetRemoteTrials(TRemoteTrials* remote) { remote_ = remote; }
  // Replays a copy of the best robot and writes the four replay files; returns their folder.
  std::filesystem::path Inspect();
  // Ends the replay in progress after its current step; its files keep the steps taken.
  void StopReplay();
  // Writes the three run files and releases the run.
  void End();
  // Writes the three run files as they stand, e.g. after every generation, so that nothing
  // evaluated is lost when the process is ended from outside.
  void WriteRunFiles();

  TRunState State() const { return state_; }
  const std::string& StatusText() const { return statusText_; }
  double BestFitness() const { return bestFitness_; }
  const TRobot* BestRobot() const { return bestRobot_.get(); }
  const TArena* Arena() const { return arena_.get(); }
  // The number of the generation evaluated next; 0 without a run.
  int Generation() const;
  // "Run_<stamp>" in the output directory, or the free name the run took when that existed
  // already as its first file was written.
  std::filesystem::path RunDirectory() const;
  const TRobotSimulationParameters& SimulationParameters() const { return simulationParameters_; }

private:
  struct TRunResults;

  void Require(TRunState state, const char* action) const;
  void SetState(TRunState state, std::string statusText);
  class TProgress;

  void EvaluateGeneration();
  // Creates the run directory at the run's first write; a run never writes into another's.
  const std::filesystem::path& TakeRunDirectory();
  void IndividualEvaluated(int individual, const TRobot& robot, const TRandom& trialStart);

  TRunObserver& observer_;
  std::filesystem::path outputDirectory_;
  std::function<std::string()> timeStamp_;

  TRunState state_ = TRunState::Idle;
  std::string statusText_;
  bool pauseRequested_ = false;
  bool replayStopRequested_ = false;
  int jobs_ = 1;
  TRemoteTrials* remote_ = nullptr;
  TRandomStreams randomStreams_ = TRandomStreams::Shared;
  std::uint32_t runSeed_ = 0;
  TRandom random_;
  std::unique_ptr<TArena> arena_;
  std::unique_ptr<TRobot> prototype_;
  TRobotSimulationParameters simulationParameters_;
  std::unique_ptr<TEA> ea_;
  std::unique_ptr<TRunResults> results_;
  double bestFitness_ = -1e10;
  std::unique_ptr<TRobot> bestRobot_;
  TRandom bestTrialStart_;  // where the best robot's trial started drawing
  std::string runTimeStamp_;
  std::filesystem::path runDirectory_;  // empty until taken
};

}  // namespace vantu
