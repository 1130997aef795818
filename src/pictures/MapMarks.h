#pragma once

#include <QColor>
#include <QRectF>

#include "pictures/ArenaDrawing.h"

class QPainter;

namespace vantu {

struct TReplayPose;

// The robot's outline at a pose with a stroke showing its heading; robots too small to see
// still get a mark of a few pixels.
void DrawRobotMark(QPainter& Painter, const TReplayPose& Pose, double Radius,
                   const TArenaPictureMapping& Mapping, const QColor& Color, bool Filled);

// A bar of a round number of metres in the lower left corner of the map.
void DrawScaleBar(QPainter& Painter, const QRectF& MapArea, const TArenaPictureMapping& Mapping);

}  // namespace vantu
