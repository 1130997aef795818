#pragma once

#include <QRectF>
#include <QString>
#include <cstddef>

class QPainter;

namespace vantu {

// One axis of a plot: its range, the step between labelled ticks, and its title.
struct TAxis {
  double Min = 0.0;
  double Max = 1.0;
  double Step = 1.0;
  QString Title;
  bool Labelled = true;  // false: the caller labels the ticks itself
};

// From 1 to the last generation (at least 2), in round steps of whole generations.
TAxis GenerationAxis(std::size_t Generations);
// Round steps from at most Lowest and at most 0 to at least Highest.
TAxis ValueAxis(double Lowest, double Highest, const QString& Title);

// The frame of a plot in Area, leaving room for tick labels and axis titles.
QRectF PlotFrame(const QRectF& Area);

// Maps values onto a plot's frame and draws the frame with its ticks, grid lines and titles.
class TPlotAxes {
public:
  TPlotAxes(const QRectF& Frame, TAxis X, TAxis Y);

  QPointF At(double x, double y) const;
  const QRectF& Frame() const { return frame_; }
  const TAxis& X() const { return x_; }
  void Draw(QPainter& Painter) const;

private:
  void drawTitles(QPainter& painter) const;

  QRectF frame_;
  TAxis x_;
  TAxis y_;
};

}  // namespace vantu
