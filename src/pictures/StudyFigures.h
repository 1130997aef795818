#pragma once

#include <QRectF>

class QPainter;

namespace vantu {

struct TStudy;
struct TTargetReach;

// Per condition, the median over its runs of the best (Best true) or the average fitness of
// each generation, with a band between the quartiles.
void DrawConditionCurves(QPainter& Painter, const QRectF& Area, const TStudy& Study, bool Best);

// Per condition a box of its runs' best fitness (quartiles, median, whiskers to the farthest run
// within one and a half box lengths), with every run as a point beside it.
void DrawFinalBestBoxes(QPainter& Painter, const QRectF& Area, const TStudy& Study);

// Per condition, the share of its runs whose best had reached the target by each generation.
void DrawTargetReach(QPainter& Painter, const QRectF& Area, const TStudy& Study,
                     const TTargetReach& Reach);

}  // namespace vantu
