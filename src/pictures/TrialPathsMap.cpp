#include "pictures/TrialPathsMap.h"

#include <QPainter>
#include <QPolygonF>

#include "pictures/ArenaDrawing.h"
#include "pictures/Legend.h"
#include "pictures/MapMarks.h"

namespace vantu {

namespace {

constexpr double legendWidth = 200.0;
constexpr double margin = 20.0;
constexpr double endDotRadius = 3.0;  // pixels

void drawPath(QPainter& painter, const std::vector<TReplayPose>& path,
              const TArenaPictureMapping& mapping, const QColor& color) {
  QPolygonF line;
  for (const TReplayPose& pose : path) line << mapping.ToPicture(pose.X, pose.Y);
  QPen pen(color, 1.5);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(line);
  if (line.isEmpty()) return;
  painter.setBrush(color);
  painter.drawEllipse(line.back(), endDotRadius, endDotRadius);
}

}  // namespace

void DrawTrialPathsMap(QPainter& Painter, const QRectF& Area, const TArena& Arena,
                       const std::vector<std::vector<TReplayPose>>& Paths,
                       const TRobotOutline& Robot) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  const QRectF mapArea = Area.adjusted(margin, margin, -legendWidth - margin, -margin);
  const TArenaPictureMapping mapping(ArenaExtent(Arena, Robot.SensingHeight), mapArea);
  DrawArena(Painter, Arena, Robot.SensingHeight, mapping);
  for (std::size_t i = 0; i < Paths.size(); ++i) {
    drawPath(Painter, Paths[i], mapping, SeriesColor(static_cast<int>(i)));
  }
  // Starts over every path, so that none hides under another trial's line.
  for (std::size_t i = 0; i < Paths.size(); ++i) {
    if (Paths[i].empty()) continue;
    DrawRobotMark(Painter, Paths[i].front(), Robot.Radius, mapping,
                  SeriesColor(static_cast<int>(i)), false);
  }
  DrawScaleBar(Painter, mapArea, mapping);
  using TSample = TLegendEntry::TSample;
  DrawLegend(
      Painter, QPointF(mapArea.right() + margin, mapArea.top()),
      {{TSample::Line, SeriesColor(0), QString("%1 trials, a colour each").arg(Paths.size())},
       {TSample::Ring, Qt::black, "Start"},
       {TSample::Disc, Qt::black, "End"}});
  Painter.restore();
}

}  // namespace vantu
