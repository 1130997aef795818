#include "pictures/FitnessDistribution.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "definitions/TextConversion.h"
#include "pictures/Legend.h"
#include "pictures/NiceNumbers.h"

namespace vantu {

namespace {

constexpr double leftMargin = 70.0;
constexpr double rightMargin = 20.0;
constexpr double topMargin = 20.0;
constexpr double bottomMargin = 60.0;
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

QString number(double value) { return QString::fromStdString(RealToText(value)); }

void drawAxes(QPainter& painter, const QRectF& frame, const TBins& bins, int highest) {
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  const double xScale = frame.width() / (bins.End() - bins.First);
  const int xLabelEvery = std::max(1, static_cast<int>(bins.Counts.size()) / 6);
  for (std::size_t b = 0; b <= bins.Counts.size(); b += static_cast<std::size_t>(xLabelEvery)) {
    const double value = bins.First + bins.Width * static_cast<double>(b);
    const double x = frame.left() + (value - bins.First) * xScale;
    painter.drawLine(QPointF(x, frame.bottom()), QPointF(x, frame.bottom() + 5));
    painter.drawText(QRectF(x - 40, frame.bottom() + 6, 80, 18), Qt::AlignCenter, number(value));
  }
  const double yStep = std::max(1.0, NiceStep(highest / 5.0));
  for (double n = 0; n <= highest; n += yStep) {
    const double y = frame.bottom() - n / highest * frame.height();
    painter.drawLine(QPointF(frame.left() - 5, y), QPointF(frame.left(), y));
    painter.drawText(QRectF(frame.left() - 60, y - 9, 52, 18), Qt::AlignRight | Qt::AlignVCenter,
                     number(n));
  }
  painter.drawText(QRectF(frame.left(), frame.bottom() + 30, frame.width(), 20), Qt::AlignCenter,
                   "Fitness");
  painter.save();
  painter.translate(frame.left() - 55, frame.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-60, -20, 120, 20), Qt::AlignCenter, "Trials");
  painter.restore();
}

}  // namespace

void DrawFitnessDistribution(QPainter& Painter, const QRectF& Area,
                             const std::vector<double>& Fitness, double Median) {
  Painter.save();
  const QRectF frame = Area.adjusted(leftMargin, topMargin, -rightMargin, -bottomMargin);
  const TBins bins(Fitness);
  const int highest = std::max(1, *std::max_element(bins.Counts.begin(), bins.Counts.end()));
  const double xScale = frame.width() / (bins.End() - bins.First);
  Painter.setPen(QPen(Qt::white, 1.0));
  Painter.setBrush(SeriesColor(0));
  for (std::size_t b = 0; b < bins.Counts.size(); ++b) {
    const double height = bins.Counts[b] * frame.height() / highest;
    Painter.drawRect(QRectF(frame.left() + bins.Width * static_cast<double>(b) * xScale,
                            frame.bottom() - height, bins.Width * xScale, height));
  }
  drawAxes(Painter, frame, bins, highest);
  const double medianX = frame.left() + (Median - bins.First) * xScale;
  Painter.setPen(QPen(SeriesColor(1), 2.0, Qt::DashLine));
  Painter.drawLine(QPointF(medianX, frame.top()), QPointF(medianX, frame.bottom()));
  DrawLegend(Painter, frame.topRight() + QPointF(-150, 10),
             {{TLegendEntry::TSample::Line, SeriesColor(1), "Median"}});
  Painter.restore();
}

}  // namespace vantu
