#include "run/RunController.h"

#include <stdexcept>

#include "arena/Arena.h"
#include "evolution/EA.h"
#include "foundations/TextFormat.h"
#include "agent/Robot.h"
#include "run/Replay.h"
#include "run/RunInitialization.h"
#include "simulation/Trial.h"

namespace vantu {

// The three run files, collected from Initialize to End.
struct TRunController::TRunResults {
  TResultItem Summary;
  TResultItem MaximumFitness;
  TResultItem AverageFitness;
};

namespace {

std::string GenerationLine(int generation, double fitness) {
  return std::to_string(generation) + " " + FormatFixed(fitness, 6);
}

void SaveItem(const TResultItem& item, const std::filesystem::path& file) {
  TResultList list;
  list.AddItem(item);
  list.SaveToFile(file);
}

}  // namespace

// Hands the evaluation's reports on to the run's observer.
class TRunController::TProgress final : public TEvaluationProgress {
public:
  TProgress(TRunController& controller, int generation, int populationSize)
      : controller_(controller), generation_(generation), populationSize_(populationSize) {}

  void ServeEvents() override { controller_.observer_.ServeEvents(); }
  void IndividualStarted(int individual) override {
    controller_.observer_.IndividualStarted(generation_, individual, populationSize_);
  }
  void IndividualEvaluated(int individual, const TRobot& robot,
                           const TRandom& trialStart) override {
    controller_.IndividualEvaluated(individual, robot, trialStart);
  }

private:
  TRunController& controller_;
  int generation_;
  int populationSize_;
};

TRunController::TRunController(TRunObserver& observer, std::filesystem::path outputDirectory,
                               std::function<std::string()> timeStamp)
    : observer_(observer),
      outputDirectory_(std::move(outputDirectory)),
      timeStamp_(std::move(timeStamp)) {}

TRunController::~TRunController() = default;

int TRunController::Generation() const { return ea_ ? ea_->Generation : 0; }

std::filesystem::path TRunController::RunDirectory() const {
  if (!runDirectory_.empty()) return runDirectory_;
  return outputDirectory_ / ("Run_" + runTimeStamp_);
}

const std::filesystem::path& TRunController::TakeRunDirectory() {
  if (runDirectory_.empty()) {
    const std::filesystem::path stamped = RunDirectory();
    runDirectory_ = CreateFreshDirectory(stamped);
    if (runDirectory_ != stamped) {
      observer_.Remark(stamped.filename().string() +
                       " exists already (another run of the same "
                       "second); this run writes into " +
                       runDirectory_.filename().string());
    }
  }
  return runDirectory_;
}

void TRunController::Require(TRunState state, const char* action) const {
  if (state_ != state) throw std::logic_error(std::string(action) + " is not offered now");
}

void TRunController::SetState(TRunState state, std::string statusText) {
  state_ = state;
  statusText_ = std::move(statusText);
  observer_.StateChanged(state_, statusText_);
}

void TRunController::Initialize(const TRunParameters& parameters) {
  Require(TRunState::Idle, "Initialize");
  ea_.reset();
  results_.reset();
  arena_.reset();
  prototype_.reset();

  TInitializedRun run = InitializeRun(parameters);
  arena_ = std::move(run.Arena);
  prototype_ = std::move(run.Prototype);
  simulationParameters_ = run.SimulationParameters;
  ea_ = std::move(run.EA);
  random_ = run.Random;
  runSeed_ = run.Random.Seed;
  randomStreams_ = parameters.RandomStreams;
  bestFitness_ = -1e10;

  runTimeStamp_ = timeStamp_();
  runDirectory_.clear();
  results_ = std::make_unique<TRunResults>();
  for (std::string& line : SummaryLines(parameters, runTimeStamp_)) {
    results_->Summary.AddLine(std::move(line));
  }
  const std::string warning = NoObjectsWarning(*arena_, parameters.ArenaFileName);
  if (!warning.empty()) observer_.Remark(warning);
  SetState(TRunState::Initialized, "Initialized");
}

void TRunController::Run() {
  if (state_ != TRunState::Paused) Require(TRunState::Initialized, "Run");
  pauseRequested_ = false;
  SetState(TRunState::Running, "Running");
  try {
    observer_.ServeEvents();
    // A pause is looked at only between generations: every Run evaluates at least one.
    do {
      EvaluateGeneration();
    } while (!pauseRequested_);
  } catch (...) {
    // An unfinished generation is evaluated again from its first individual by the next Run.
    SetState(TRunState::Paused, "Paused.");
    throw;
  }
  SetState(TRunState::Paused, "Paused.");
}

void TRunController::Pause() {
  Require(TRunState::Running, "Pause");
  pauseRequested_ = true;
  SetState(TRunState::Pausing, "Pausing. Please wait..");
}

void TRunController::SetJobs(int jobs) {
  if (jobs < 1) throw std::runtime_error("Jobs must be at least 1, not " + std::to_string(jobs));
  jobs_ = jobs;
}

void TRunController::EvaluateGeneration() {
  TPopulation& population = *ea_->Population;
  TProgress progress(*this, ea_->Generation, population.Count());
  const TGenerationSetup setup{
      {*arena_, simulationParameters_}, randomStreams_, runSeed_, ea_->Generation, jobs_};
  vantu::EvaluateGeneration(population, random_, setup, progress);
  const double maximum = population.GetMaximumFitness();
  const double average = population.GetAverageFitness();
  results_->MaximumFitness.AddLine(GenerationLine(ea_->Generation, maximum));
  results_->AverageFitness.AddLine(GenerationLine(ea_->Generation, average));
  observer_.GenerationEvaluated(ea_->Generation, maximum, average);
  ea_->MakeNewGeneration(random_);
}

void TRunController::IndividualEvaluated(int individual, const TRobot& robot,
                                         const TRandom& trialStart) {
  observer_.IndividualEvaluated(ea_->Generation, individual, robot.Fitness);
  // Strictly greater, in individual order: among equals the earlier individual stays the best.
  if (robot.Fitness > bestFitness_) {
    bestFitness_ = robot.Fitness;
    bestRobot_ = TRobot::CreateCopy(robot);
    bestTrialStart_ = trialStart;
    observer_.BestFitnessChanged(bestFitness_);
  }
}

std::filesystem::path TRunController::Inspect() {
  Require(TRunState::Paused, "Inspect");
  if (!bestRobot_) throw std::runtime_error("No robot has been evaluated yet");
  replayStopRequested_ = false;
  SetState(TRunState::Inspecting, "Paused.");
  std::filesystem::path folder;
  // With streams of their own the replay repeats the trial that was rated; the shared
  // sequence just runs on.
  TRandom ownStream = bestTrialStart_;
  TRandom& random = randomStreams_ == TRandomStreams::Shared ? random_ : ownStream;
  try {
    folder = ReplayBestRobot({*bestRobot_, *arena_, simulationParameters_, random,
                              ea_->Generation, TakeRunDirectory(), replayStopRequested_},
                             observer_);
  } catch (...) {
    SetState(TRunState::Paused, "Paused.");
    throw;
  }
  SetState(TRunState::Paused, "Paused.");
  return folder;
}

void TRunController::StopReplay() {
  Require(TRunState::Inspecting, "Stop");
  replayStopRequested_ = true;
}

void TRunController::End() {
  Require(TRunState::Paused, "End");
  const std::filesystem::path directory = TakeRunDirectory();
  SaveItem(results_->Summary, directory / ("RunResultSummary_" + runTimeStamp_ + ".txt"));
  SaveItem(results_->MaximumFitness, directory / ("MaxFitness_" + runTimeStamp_ + ".txt"));
  SaveItem(results_->AverageFitness, directory / ("AvgFitness_" + runTimeStamp_ + ".txt"));
  results_.reset();
  ea_.reset();
  SetState(TRunState::Idle, "Paused.");
}

}  // namespace vantu
