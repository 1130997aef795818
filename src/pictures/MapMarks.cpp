#include "pictures/MapMarks.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "definitions/TextConversion.h"
#include "pictures/NiceNumbers.h"
#include "run/ReplayRecord.h"

namespace vantu {

namespace {

constexpr double minimumMarkRadius = 3.0;  // pixels

}  // namespace

void DrawRobotMark(QPainter& painter, const TReplayPose& pose, double radius,
                   const TArenaPictureMapping& mapping, const QColor& color, bool filled) {
  const QPointF centre = mapping.ToPicture(pose.X, pose.Y);
  const double r = std::max(radius * mapping.PixelsPerMetre(), minimumMarkRadius);
  QColor fill = color;
  fill.setAlpha(90);
  painter.setPen(QPen(color, 2.0));
  painter.setBrush(filled ? QBrush(fill) : QBrush());
  painter.drawEllipse(centre, r, r);
  const QPointF nose = mapping.ToPicture(pose.X + radius * std::cos(pose.Heading),
                                         pose.Y + radius * std::sin(pose.Heading));
  painter.drawLine(centre, r > minimumMarkRadius ? nose : centre);
}

void DrawScaleBar(QPainter& painter, const QRectF& mapArea, const TArenaPictureMapping& mapping) {
  const double metres = NiceStep(mapArea.width() / mapping.PixelsPerMetre() / 5);
  const double length = metres * mapping.PixelsPerMetre();
  const QPointF left(mapArea.left() + 10, mapArea.bottom() - 10);
  const QPointF right = left + QPointF(length, 0);
  painter.setPen(QPen(Qt::black, 2.0));
  painter.drawLine(left, right);
  painter.drawLine(left, left - QPointF(0, 6));
  painter.drawLine(right, right - QPointF(0, 6));
  painter.drawText(QRectF(left.x(), left.y() - 26, length, 18), Qt::AlignCenter,
                   QString::fromStdString(RealToText(metres) + " m"));
}

}  // namespace vantu
