// A campaign of eight runs on one and on two threads, against what the machine gives the same
// runs in one and in two independent processes, measured in the same run: the campaign's gain
// from the second thread is the processes' gain less what running side by side in one process
// costs.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/CampaignRunCommand.h"
#include "cli/EvolveCommand.h"

namespace {

constexpr int runs = 8;
constexpr int seeds = runs / 2;

const std::string examples = VANTU_EXAMPLES;
const char* const rates[] = {"0.02", "0.08"};

std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() /
         ("vantu-campaign-bench-" + std::to_string(getpid()));
}

// A fresh folder for one iteration's runs.
std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path folder = BenchFolder() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Forager in the hall, two mutation rates, four seeds; a run takes a few tenths of a second.
std::filesystem::path CampaignFile() {
  const std::filesystem::path file = FreshFolder("file") / "bench.toml";
  std::ofstream(file) << "arena = \"" << examples << "/arenas/Hall.txt\"\n"
                      << "robot = \"" << examples << "/robots/Forager.txt\"\n"
                      << "seeds = \"1-" << seeds << "\"\n"
                      << "generations = 4\n"
                      << "[parameters]\npopulation-size = 20\n"
                      << "maximum-simulation-time = \"20.0\"\n"
                      << "[grid]\nparametric-mutation-rate = [" << rates[0] << ", " << rates[1]
                      << "]\n";
  return file;
}

void BM_CampaignOfEightRuns(benchmark::State& state) {
  vantu::TCampaignRunOptions options;
  options.File = CampaignFile().string();
  options.Jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    options.Output = FreshFolder("campaign").string();
    std::ostringstream out;
    std::ostringstream err;
    if (vantu::RunCampaignRunCommand(options, out, err) != 0)
      state.SkipWithError(err.str().c_str());
  }
  state.counters["runs/s"] =
      benchmark::Counter(runs, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CampaignOfEightRuns)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

// The runs numbered first, first + step, ... of the campaign, one after the other with evolve.
int EvolveRuns(int first, int step, const std::filesystem::path& output) {
  for (int run = first; run < runs; run += step) {
    vantu::TEvolveOptions options;
    options.Parameters.ArenaFileName = examples + "/arenas/Hall.txt";
    options.Parameters.RobotFileName = examples + "/robots/Forager.txt";
    options.Parameters.PopulationSize = "20";
    options.Parameters.MaximumSimulationTime = "20.0";
    options.Parameters.ParametricMutationRate = rates[run % 2];
    options.Parameters.RandSeed = std::to_string(run / 2 + 1);
    options.Actions = "run:4";
    options.OutputDirectory = (output / std::to_string(run)).string();
    options.Jobs = 1;
    std::ostringstream out;
    std::ostringstream err;
    if (vantu::RunEvolveCommand(options, out, err) != 0) return 1;
  }
  return 0;
}

// The same eight runs shared among independent processes, each evolving its share in turn.
void BM_EightRunsInIndependentProcesses(benchmark::State& state) {
  const int processes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const std::filesystem::path output = FreshFolder("processes");
    for (int process = 0; process < processes; ++process) {
      if (fork() == 0) _exit(EvolveRuns(process, processes, output));
    }
    for (int process = 0; process < processes; ++process) {
      int status = 0;
      wait(&status);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("an evolve failed");
    }
  }
  state.counters["runs/s"] =
      benchmark::Counter(runs, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EightRunsInIndependentProcesses)
    ->ArgName("processes")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

}  // namespace
