#pragma once

#include <QRectF>

class QPainter;

namespace vantu {

struct TFitnessSummary;

// The best and the average fitness per generation as lines (the mean over the runs), each with
// a band from the lowest to the highest run when there are several, axes with their units and a
// legend.
void DrawFitnessPlot(QPainter& Painter, const QRectF& Area, const TFitnessSummary& Summary);

}  // namespace vantu
