// A campaign of eight runs on one and on two threads, against what the machine gives the same
// runs in one and in two independent processes, measured in the same run: the campaign's gain
// from the second thread is the processes' gain less what running side by side in one process
// costs.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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
bool EvolveInProcesses(int processes) {
  const std::filesystem::path output = FreshFolder("processes");
  for (int process = 0; process < processes; ++process) {
    if (fork() == 0) _exit(EvolveRuns(process, processes, output));
  }
  bool succeeded = true;
  for (int process = 0; process < processes; ++process) {
    int status = 0;
    wait(&status);
    succeeded = succeeded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return succeeded;
}

bool RunCampaign(const std::filesystem::path& file, int jobs) {
  vantu::TCampaignRunOptions options;
  options.File = file.string();
  options.Output = FreshFolder("campaign").string();
  options.Jobs = jobs;
  std::ostringstream out;
  std::ostringstream err;
  return vantu::RunCampaignRunCommand(options, out, err) == 0;
}

// Seconds a piece of work takes on the wall clock; below 0 when it failed.
double Seconds(const std::function<bool()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const bool succeeded = work();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return succeeded ? elapsed.count() : -1.0;
}

// The four ways in turn, forwards and backwards in alternate iterations, so that a change in
// what else the machine does weighs on all four alike. Counters: the campaign's gain from its
// second job, the machine's gain from a second process, and the first against the second.
void BM_CampaignAgainstIndependentProcesses(benchmark::State& state) {
  const std::filesystem::path file = CampaignFile();
  const std::function<bool()> ways[] = {
      [&] { return RunCampaign(file, 1); }, [&] { return RunCampaign(file, 2); },
      [] { return EvolveInProcesses(1); }, [] { return EvolveInProcesses(2); }};
  std::array<double, 4> seconds{};
  bool backwards = false;
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) {
      const int way = backwards ? 3 - i : i;
      const double taken = Seconds(ways[way]);
      if (taken < 0) state.SkipWithError("a run failed");
      seconds[way] += taken;
    }
    backwards = !backwards;
  }
  const double campaignGain = seconds[0] / seconds[1];
  const double processGain = seconds[2] / seconds[3];
  state.counters["campaign 2:1"] = campaignGain;
  state.counters["processes 2:1"] = processGain;
  state.counters["campaign/processes"] = campaignGain / processGain;
  state.counters["s a campaign, 1 job"] = seconds[0] / static_cast<double>(state.iterations());
  std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_CampaignAgainstIndependentProcesses)
    ->UseRealTime()
    ->Iterations(6)
    ->Unit(benchmark::kSecond);

}  // namespace
