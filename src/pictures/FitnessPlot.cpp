#include "pictures/FitnessPlot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "definitions/TextConversion.h"
#include "pictures/Legend.h"
#include "pictures/NiceNumbers.h"
#include "run/FitnessSummary.h"

namespace vantu {

namespace {

constexpr double leftMargin = 80.0;
constexpr double rightMargin = 20.0;
constexpr double topMargin = 20.0;
constexpr double bottomMargin = 60.0;
constexpr double tickLength = 5.0;
constexpr int wantedTicks = 6;

// Maps generations and fitness values onto the plot's frame.
class TPlotAxes {
public:
  TPlotAxes(const QRectF& frame, const TFitnessSummary& summary) : frame_(frame) {
    const auto generations = static_cast<double>(summary.Runs.size());
    xMax_ = std::max(generations, 2.0);
    double highest = 0.0;
    double lowest = 0.0;
    for (const TFitnessSpread* spread : {&summary.Best, &summary.Average}) {
      for (const double v : spread->Maximum)
        if (std::isfinite(v)) highest = std::max(highest, v);
      for (const double v : spread->Minimum)
        if (std::isfinite(v)) lowest = std::min(lowest, v);
    }
    yStep_ = NiceStep((highest - lowest) / wantedTicks);
    if (yStep_ * wantedTicks * 2 < highest - lowest) yStep_ *= 2;
    yMin_ = std::floor(lowest / yStep_) * yStep_;
    yMax_ = std::max(std::ceil(highest / yStep_) * yStep_, yMin_ + yStep_);
    xStep_ = std::max(1.0, NiceStep((xMax_ - 1) / wantedTicks));
  }

  double Width() const { return frame_.width(); }

  QPointF At(double generation, double fitness) const {
    return {frame_.left() + (generation - 1) / (xMax_ - 1) * frame_.width(),
            frame_.bottom() - (fitness - yMin_) / (yMax_ - yMin_) * frame_.height()};
  }

  void Draw(QPainter& painter) const {
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawRect(frame_);
    const QFontMetricsF metrics(painter.font());
    for (int k = 0; k <= tickCount(xMax_ - 1, xStep_); ++k) {
      const double g = 1 + k * xStep_;
      const QPointF p = At(g, yMin_);
      painter.drawLine(p, p + QPointF(0, tickLength));
      painter.drawText(QRectF(p.x() - 40, p.y() + tickLength, 80, metrics.height()),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(g));
    }
    for (int k = 0; k <= tickCount(yMax_ - yMin_, yStep_); ++k) {
      const double f = yMin_ + k * yStep_;
      const QPointF p = At(1, f);
      painter.setPen(QPen(QColor(225, 225, 225), 1.0));
      painter.drawLine(p, At(xMax_, f));
      painter.setPen(QPen(Qt::black, 1.0));
      painter.drawLine(p, p - QPointF(tickLength, 0));
      painter.drawText(
          QRectF(p.x() - 70, p.y() - metrics.height() / 2, 70 - tickLength - 2, metrics.height()),
          Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(RealToText(f)));
    }
    drawAxisTitles(painter, metrics);
  }

private:
  // Bounded, since a range too wide for doubles cannot be stepped through.
  static int tickCount(double range, double step) {
    const double count = std::floor(range / step + 1e-9);
    return std::isfinite(count) ? static_cast<int>(std::clamp(count, 0.0, 50.0)) : 0;
  }

  void drawAxisTitles(QPainter& painter, const QFontMetricsF& metrics) const {
    painter.drawText(QRectF(frame_.left(), frame_.bottom() + tickLength + metrics.height() + 6,
                            frame_.width(), metrics.height()),
                     Qt::AlignCenter, "Generation");
    painter.save();
    painter.translate(frame_.left() - leftMargin + 4, frame_.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame_.height() / 2, 0, frame_.height(), metrics.height()),
                     Qt::AlignCenter, "Fitness (s the first behavior was in control)");
    painter.restore();
  }

  QRectF frame_;
  double xMax_;
  double xStep_;
  double yMin_;
  double yMax_;
  double yStep_;
};

// The generations (from 0) of the lowest and the highest value among those drawn in one
// pixel column.
struct TColumn {
  std::size_t Lowest;
  std::size_t Highest;
};

// Every generation a column of its own; or, for a series longer than the plot is wide, the
// generations that share a pixel column together, so that a picture of two million
// generations costs no more to draw than one of a thousand.
std::vector<TColumn> columnsOf(const TPlotAxes& axes, const std::vector<double>& values) {
  const bool perPixel = static_cast<double>(values.size()) > axes.Width();
  std::vector<TColumn> columns;
  double column = 0.0;
  for (std::size_t g = 0; g < values.size(); ++g) {
    const double x = std::floor(axes.At(static_cast<double>(g + 1), 0.0).x());
    if (!perPixel || columns.empty() || x != column) {
      columns.push_back({g, g});
      column = x;
      continue;
    }
    TColumn& last = columns.back();
    if (values[g] < values[last.Lowest]) last.Lowest = g;
    if (values[g] > values[last.Highest]) last.Highest = g;
  }
  return columns;
}

void drawSeries(QPainter& painter, const TPlotAxes& axes, const TFitnessSpread& spread,
                const QColor& color, bool withBand) {
  const auto at = [&](std::size_t g, const std::vector<double>& values) {
    return axes.At(static_cast<double>(g + 1), values[g]);
  };
  QVector<QPointF> mean;
  for (const TColumn& column : columnsOf(axes, spread.Mean)) {
    mean << at(std::min(column.Lowest, column.Highest), spread.Mean);
    if (column.Lowest != column.Highest) {
      mean << at(std::max(column.Lowest, column.Highest), spread.Mean);
    }
  }
  if (withBand) {
    QPolygonF band;
    for (const TColumn& column : columnsOf(axes, spread.Maximum)) {
      band << at(column.Highest, spread.Maximum);
    }
    const std::vector<TColumn> bottom = columnsOf(axes, spread.Minimum);
    for (auto column = bottom.rbegin(); column != bottom.rend(); ++column) {
      band << at(column->Lowest, spread.Minimum);
    }
    QColor light = color;
    light.setAlpha(60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPolygon(band);
  }
  painter.setPen(QPen(color, 2.0));
  painter.setBrush(Qt::NoBrush);
  // Segment by segment: one path that crosses itself at every pixel column of a noisy run
  // costs the rasterizer far more.
  QVector<QLineF> segments;
  for (qsizetype i = 1; i < mean.size(); ++i) segments << QLineF(mean[i - 1], mean[i]);
  painter.drawLines(segments);
}

std::vector<TLegendEntry> legendEntries(int runs) {
  using TSample = TLegendEntry::TSample;
  if (runs <= 1) {
    return {{TSample::Line, SeriesColor(0), "Best of each generation"},
            {TSample::Line, SeriesColor(1), "Average of each generation"}};
  }
  const QString over = QString(" (mean of %1 runs)").arg(runs);
  QColor band = Qt::gray;
  band.setAlpha(90);
  return {{TSample::Line, SeriesColor(0), "Best of each generation" + over},
          {TSample::Line, SeriesColor(1), "Average of each generation" + over},
          {TSample::Band, band, "Lowest to highest run"}};
}

}  // namespace

void DrawFitnessPlot(QPainter& Painter, const QRectF& Area, const TFitnessSummary& Summary) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = Area.adjusted(leftMargin, topMargin, -rightMargin, -bottomMargin);
  const TPlotAxes axes(frame, Summary);
  axes.Draw(Painter);
  const int runs =
      Summary.Runs.empty() ? 0 : *std::max_element(Summary.Runs.begin(), Summary.Runs.end());
  Painter.setClipRect(frame);
  drawSeries(Painter, axes, Summary.Best, SeriesColor(0), runs > 1);
  drawSeries(Painter, axes, Summary.Average, SeriesColor(1), runs > 1);
  Painter.setClipping(false);
  DrawLegend(Painter, frame.topLeft() + QPointF(10, 10), legendEntries(runs));
  Painter.restore();
}

}  // namespace vantu
