#pragma once

#include <QRectF>

class QPainter;

namespace vantu {

struct TSensorLayout;

// The robot from above to scale, heading to the right: body and wheels, each IR sensor's beam,
// the laser's every ray out to its range, the beacon detector's cone, the sensors' names, a
// scale bar and a legend.
void DrawRobotLayout(QPainter& Painter, const QRectF& Area, const TSensorLayout& Layout);

}  // namespace vantu
