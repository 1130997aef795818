// The fitness plot of noisy runs, from two thousand to two million generations: the time per
// generation (the fitted complexity's coefficient) stays the same however long the run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "pictures/FitnessPlot.h"
#include "pictures/OffscreenGui.h"
#include "run/FitnessSummary.h"

namespace vantu {
namespace {

// Three runs whose fitness jumps from generation to generation, as a hard problem or a high
// mutation rate gives: each pixel column holds new extremes.
TFitnessSummary NoisyRuns(std::size_t generations) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> fitness(0.0, 50.0);
  std::vector<TFitnessHistory> runs(3);
  for (TFitnessHistory& run : runs) {
    for (std::size_t g = 0; g < generations; ++g) {
      run.Maximum.push_back(fitness(random));
      run.Average.push_back(fitness(random) / 2);
    }
  }
  return SummarizeRuns(runs);
}

void BM_FitnessPlotOfNoisyRuns(benchmark::State& state) {
  EnsureGuiForPainting();
  const TFitnessSummary summary = NoisyRuns(static_cast<std::size_t>(state.range(0)));
  QImage image(900, 560, QImage::Format_RGB32);
  const auto draw = [&] {
    QPainter painter(&image);
    DrawFitnessPlot(painter, QRectF(0, 0, 900, 560), summary);
  };
  draw();  // the fonts' first use, outside the measurement
  for (auto _ : state) draw();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FitnessPlotOfNoisyRuns)
    ->RangeMultiplier(10)
    ->Range(2000, 2000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantu
