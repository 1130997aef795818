#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;

namespace vantu {

struct TSensorLayout;

// The robot from above to scale, heading to the right: body and wheels, each IR sensor's beam,
// the laser's every ray out to its range, the beacon detector's cone, the sensors' names, a
// scale bar and a legend.
void DrawRobotLayout(QPainter& Painter, const QRectF& Area, const TSensorLayout& Layout);

// The same robot, body and sensors alone, with its centre at Centre and its heading Heading
// (radians, counter-clockwise with the picture's up as +y), Scale pixels to the metre: the
// robot placed on a drawing of its arena.
void DrawRobotLayoutAt(QPainter& Painter, const TSensorLayout& Layout, QPointF Centre,
                       double Heading, double Scale);

}  // namespace vantu
