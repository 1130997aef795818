#pragma once

#include <QRectF>
#include <vector>

class QPainter;

namespace vantu {

// A histogram of the fitness of many trials: bars of a round width, axes with their units, and
// the median as a line.
void DrawFitnessDistribution(QPainter& Painter, const QRectF& Area,
                             const std::vector<double>& Fitness, double Median);

}  // namespace vantu
