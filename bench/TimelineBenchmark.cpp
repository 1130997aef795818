// The timeline of a replay of 10,000 s (1,000,000 steps of 0.01 s), from its files to a PNG, as
// `vantu-cli timeline` draws it; PeakRssMB is the program's largest resident size so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/PictureCommands.h"
#include "foundations/TextFormat.h"

namespace vantu {
namespace {

constexpr int steps = 1000000;

// A tree of eight behaviors whose utilities wander at random, so that control changes often.
void writeReplay(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Robot_Data_Gen1.txt")
      << "1.0  Cruise\n1.0  Avoid\n1.0  Refuel\n 1.0  Charge\n 1.0  Seek\n1.0  Roam\n"
         " 1.0  Wander\n 1.0  Spin\nGeneration: 2\nTermination event: maximum time reached\n \n";
  std::ofstream utilities(folder / "UtilityValues_Gen1.txt");
  std::ofstream coordinates(folder / "RobotCoordinates_Gen1.txt");
  std::ofstream battery(folder / "RobotBatteryLevel_Gen1.txt");
  utilities << "Utility functions:\n";
  coordinates << "Position and angle\n";
  battery << "Battery level\n";
  std::mt19937 random(3);
  std::normal_distribution<double> drift(0.0, 0.05);
  std::vector<double> u(8, 0.0);
  for (int step = 0; step < steps; ++step) {
    const std::string t = FormatFixed(step * 0.01, 3);
    utilities << t;
    for (double& value : u) utilities << ' ' << FormatFixed(value += drift(random), 4);
    utilities << '\n';
    coordinates << t << " 1.0000 2.0000 0.0000\n";
    battery << t << ' ' << FormatFixed(1.0 - (step % 2300) / 2300.0, 3) << '\n';
  }
  for (std::ofstream* file : {&utilities, &coordinates, &battery}) *file << " \n";
}

double peakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_TimelineOfTenThousandSeconds(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "vantu-timeline-bench" / "Robot_Gen_1";
  writeReplay(folder);
  const TTimelineOptions options{
      folder.string(), (folder.parent_path() / "timeline.png").string(), {}, {}};
  std::ostringstream out;
  std::ostringstream err;
  for (auto _ : state) {
    if (RunTimelineCommand(options, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
  state.counters["PeakRssMB"] = peakRssMegabytes();
  std::filesystem::remove_all(folder.parent_path());
}
BENCHMARK(BM_TimelineOfTenThousandSeconds)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vantu
