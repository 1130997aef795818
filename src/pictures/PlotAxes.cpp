#include "pictures/PlotAxes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "definitions/TextConversion.h"
#include "pictures/NiceNumbers.h"

namespace vantu {

namespace {

constexpr double leftMargin = 80.0;
constexpr double rightMargin = 20.0;
constexpr double topMargin = 20.0;
constexpr double bottomMargin = 60.0;
constexpr double tickLength = 5.0;
constexpr int wantedTicks = 6;

// Bounded, since a range too wide for doubles cannot be stepped through.
int TickCount(const TAxis& axis) {
  const double count = std::floor((axis.Max - axis.Min) / axis.Step + 1e-9);
  return std::isfinite(count) ? static_cast<int>(std::clamp(count, 0.0, 50.0)) : 0;
}

}  // namespace

TAxis GenerationAxis(std::size_t Generations) {
  const double last = std::max(static_cast<double>(Generations), 2.0);
  return {1.0, last, std::max(1.0, NiceStep((last - 1) / wantedTicks)), "Generation", true};
}

TAxis ValueAxis(double Lowest, double Highest, const QString& Title) {
  const double lowest = std::min(Lowest, 0.0);
  const double highest = std::max(Highest, 0.0);
  double step = NiceStep((highest - lowest) / wantedTicks);
  if (step * wantedTicks * 2 < highest - lowest) step *= 2;
  const double min = std::floor(lowest / step) * step;
  return {min, std::max(std::ceil(highest / step) * step, min + step), step, Title, true};
}

QRectF PlotFrame(const QRectF& Area) {
  return Area.adjusted(leftMargin, topMargin, -rightMargin, -bottomMargin);
}

TPlotAxes::TPlotAxes(const QRectF& Frame, TAxis X, TAxis Y)
    : frame_(Frame), x_(std::move(X)), y_(std::move(Y)) {}

QPointF TPlotAxes::At(double x, double y) const {
  return {frame_.left() + (x - x_.Min) / (x_.Max - x_.Min) * frame_.width(),
          frame_.bottom() - (y - y_.Min) / (y_.Max - y_.Min) * frame_.height()};
}

void TPlotAxes::Draw(QPainter& Painter) const {
  // The grid first, so that the frame stays black where a grid line meets it.
  Painter.setPen(QPen(QColor(225, 225, 225), 1.0));
  for (int k = 0; k <= TickCount(y_); ++k) {
    const double y = y_.Min + k * y_.Step;
    Painter.drawLine(At(x_.Min, y), At(x_.Max, y));
  }
  Painter.setPen(QPen(Qt::black, 1.0));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(frame_);
  const QFontMetricsF metrics(Painter.font());
  for (int k = 0; x_.Labelled && k <= TickCount(x_); ++k) {
    const double x = x_.Min + k * x_.Step;
    const QPointF p = At(x, y_.Min);
    Painter.drawLine(p, p + QPointF(0, tickLength));
    Painter.drawText(QRectF(p.x() - 40, p.y() + tickLength, 80, metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(RealToText(x)));
  }
  for (int k = 0; k <= TickCount(y_); ++k) {
    const double y = y_.Min + k * y_.Step;
    const QPointF p = At(x_.Min, y);
    Painter.drawLine(p, p - QPointF(tickLength, 0));
    Painter.drawText(
        QRectF(p.x() - 70, p.y() - metrics.height() / 2, 70 - tickLength - 2, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(RealToText(y)));
  }
  drawTitles(Painter);
}

void TPlotAxes::drawTitles(QPainter& painter) const {
  const QFontMetricsF metrics(painter.font());
  painter.drawText(QRectF(frame_.left(), frame_.bottom() + tickLength + metrics.height() + 6,
                          frame_.width(), metrics.height()),
                   Qt::AlignCenter, x_.Title);
  painter.save();
  painter.translate(frame_.left() - leftMargin + 4, frame_.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-frame_.height() / 2, 0, frame_.height(), metrics.height()),
                   Qt::AlignCenter, y_.Title);
  painter.restore();
}

}  // namespace vantu
