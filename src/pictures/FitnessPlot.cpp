#include "pictures/FitnessPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "pictures/Legend.h"
#include "pictures/PlotAxes.h"
#include "pictures/PlotColumns.h"
#include "run/FitnessSummary.h"

namespace vantu {

namespace {

std::vector<TColumn> columnsOf(const TPlotAxes& axes, const std::vector<double>& values) {
  return ColumnsOf(
      axes, values.size(), [](std::size_t g) { return static_cast<double>(g + 1); },
      [&](std::size_t g) { return values[g]; });
}

}  // namespace

void DrawSpread(QPainter& painter, const TPlotAxes& axes, const TFitnessSpread& spread,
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

namespace {

// The fitness range the spreads cover.
TAxis FitnessAxis(std::initializer_list<const TFitnessSpread*> spreads) {
  double highest = 0.0;
  double lowest = 0.0;
  for (const TFitnessSpread* spread : spreads) {
    for (const double v : spread->Maximum)
      if (std::isfinite(v)) highest = std::max(highest, v);
    for (const double v : spread->Minimum)
      if (std::isfinite(v)) lowest = std::min(lowest, v);
  }
  return ValueAxis(lowest, highest, FitnessAxisTitle);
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
  const QRectF frame = PlotFrame(Area);
  const TPlotAxes axes(frame, GenerationAxis(Summary.Runs.size()),
                       FitnessAxis({&Summary.Best, &Summary.Average}));
  axes.Draw(Painter);
  const int runs =
      Summary.Runs.empty() ? 0 : *std::max_element(Summary.Runs.begin(), Summary.Runs.end());
  Painter.setClipRect(frame);
  DrawSpread(Painter, axes, Summary.Best, SeriesColor(0), runs > 1);
  DrawSpread(Painter, axes, Summary.Average, SeriesColor(1), runs > 1);
  Painter.setClipping(false);
  DrawLegend(Painter, frame.topLeft() + QPointF(10, 10), legendEntries(runs));
  Painter.restore();
}

}  // namespace vantu
