#include "pictures/FitnessDistribution.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "pictures/Legend.h"
#include "pictures/NiceNumbers.h"
#include "pictures/PlotAxes.h"

namespace vantu {

namespace {

constexpr int wantedBars = 12;

// Bars of a round width covering every value; a single value still gets a bar.
struct TBins {
  double First = 0.0;
  double Width = 1.0;
  std::vector<int> Counts;

  explicit TBins(const std::vector<double>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double lowest = values.empty() ? 0.0 : *low;
    const double highest = values.empty() ? 1.0 : *high;
    Width = NiceStep((highest - lowest) / wantedBars);
    First = std::floor(lowest / Width) * Width;
    const int count = static_cast<int>(std::floor((highest - First) / Width)) + 1;
    Counts.assign(static_cast<std::size_t>(std::max(count, 1)), 0);
    for (const double v : values) {
      const auto bin = static_cast<std::size_t>(std::floor((v - First) / Width));
      ++Counts[std::min(bin, Counts.size() - 1)];
    }
  }

  double End() const { return First + Width * static_cast<double>(Counts.size()); }
};

}  // namespace

void DrawFitnessDistribution(QPainter& Painter, const QRectF& Area,
                             const std::vector<double>& Fitness, double Median) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  const TBins bins(Fitness);
  const int highest = std::max(1, *std::max_element(bins.Counts.begin(), bins.Counts.end()));
  // Labelled every few bars, so that the labels never run into each other.
  const double xStep = bins.Width * std::max(1, static_cast<int>(bins.Counts.size()) / 6);
  TAxis y = ValueAxis(0.0, highest, "Trials");
  y.Step = std::max(1.0, y.Step);
  const TPlotAxes axes(PlotFrame(Area), {bins.First, bins.End(), xStep, "Fitness", true}, y);
  axes.Draw(Painter);
  Painter.setPen(QPen(Qt::white, 1.0));
  Painter.setBrush(SeriesColor(0));
  for (std::size_t b = 0; b < bins.Counts.size(); ++b) {
    const double left = bins.First + bins.Width * static_cast<double>(b);
    Painter.drawRect(QRectF(axes.At(left, bins.Counts[b]), axes.At(left + bins.Width, 0.0)));
  }
  const QRectF& frame = axes.Frame();
  Painter.setPen(QPen(SeriesColor(1), 2.0, Qt::DashLine));
  Painter.drawLine(axes.At(Median, y.Max), axes.At(Median, 0.0));
  DrawLegend(Painter, frame.topRight() + QPointF(-150, 10),
             {{TLegendEntry::TSample::Line, SeriesColor(1), "Median"}});
  Painter.restore();
}

}  // namespace vantu
