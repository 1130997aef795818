#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace vantu {

struct TFitnessSummary;
struct TFitnessSpread;
class TPlotAxes;

// The title of every fitness axis.
inline constexpr const char* FitnessAxisTitle = "Fitness (s the first behavior was in control)";

// The best and the average fitness per generation as lines (the mean over the runs), each with
// a band from the lowest to the highest run when there are several, axes with their units and a
// legend.
void DrawFitnessPlot(QPainter& Painter, const QRectF& Area, const TFitnessSummary& Summary);

// One series over generations on a generation axis: its Mean as a line, and its band from
// Minimum to Maximum when asked. However many generations, at most a point or two per pixel
// column are drawn.
void DrawSpread(QPainter& Painter, const TPlotAxes& Axes, const TFitnessSpread& Spread,
                const QColor& Color, bool WithBand);

}  // namespace vantu
