#include "pictures/TrajectoryMap.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <vector>

#include "pictures/ArenaDrawing.h"
#include "pictures/BehaviorColors.h"
#include "pictures/Legend.h"
#include "pictures/MapMarks.h"
#include "run/ReplayRecord.h"

namespace vantu {

namespace {

constexpr double legendWidth = 260.0;
constexpr double margin = 20.0;
constexpr double stillRunSize = 3.0;  // pixels a run of steps may span and still be a dot

// Grows the extent (top() is its least y) to hold a circle.
void extendTo(QRectF& extent, double x, double y, double radius) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return;
  extent.setLeft(std::min(extent.left(), x - radius));
  extent.setRight(std::max(extent.right(), x + radius));
  extent.setTop(std::min(extent.top(), y - radius));
  extent.setBottom(std::max(extent.bottom(), y + radius));
}

// One polyline per run of steps under the same behavior, each starting where the last ended.
void drawPath(QPainter& painter, const TReplayRecord& replay, const TArenaPictureMapping& mapping,
              const std::vector<QColor>& colors) {
  QPen pen;
  pen.setWidthF(2.5);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  std::size_t first = 0;
  while (first < replay.Poses.size()) {
    const int behavior = replay.ActiveBehaviors[first];
    QPolygonF run;
    if (first > 0) run << mapping.ToPicture(replay.Poses[first - 1].X, replay.Poses[first - 1].Y);
    std::size_t i = first;
    for (; i < replay.Poses.size() && replay.ActiveBehaviors[i] == behavior; ++i) {
      run << mapping.ToPicture(replay.Poses[i].X, replay.Poses[i].Y);
    }
    pen.setColor(colors[static_cast<std::size_t>(behavior)]);
    painter.setPen(pen);
    painter.drawPolyline(run);
    // A behavior that holds the robot in place (charging, turning on the spot) shows as a dot.
    if (run.boundingRect().width() < stillRunSize && run.boundingRect().height() < stillRunSize) {
      painter.setBrush(pen.color());
      painter.drawEllipse(run.back(), stillRunSize, stillRunSize);
    }
    first = i;
  }
}

std::vector<TLegendEntry> legendEntries(const TReplayRecord& replay,
                                        const std::vector<QColor>& colors) {
  using TSample = TLegendEntry::TSample;
  std::vector<TLegendEntry> entries;
  for (std::size_t b = 0; b < replay.Behaviors.size(); ++b) {
    if (replay.Behaviors[b].IsLeaf) {
      entries.push_back(
          {TSample::Line, colors[b], QString::fromStdString(replay.Behaviors[b].Name)});
    }
  }
  entries.push_back({TSample::Ring, Qt::darkGreen, "Start"});
  entries.push_back(
      {TSample::Disc, Qt::black, "End: " + QString::fromStdString(replay.Termination)});
  return entries;
}

}  // namespace

int FirstPoseFarOutside(const TArena& Arena, const TReplayRecord& Replay,
                        const TRobotOutline& Robot) {
  const QRectF arena = ArenaExtent(Arena, Robot.SensingHeight);
  const double reach = 10.0 * std::max({arena.width(), arena.height(), 1.0});
  const QRectF near = arena.adjusted(-reach, -reach, reach, reach);
  for (std::size_t i = 0; i < Replay.Poses.size(); ++i) {
    const TReplayPose& pose = Replay.Poses[i];
    // Written so that a NaN is outside too.
    if (!(pose.X >= near.left() && pose.X <= near.right() && pose.Y >= near.top() &&
          pose.Y <= near.bottom())) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void DrawTrajectoryMap(QPainter& Painter, const QRectF& Area, const TArena& Arena,
                       const TReplayRecord& Replay, const TRobotOutline& Robot) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  const QRectF mapArea = Area.adjusted(margin, margin, -legendWidth - margin, -margin);
  QRectF extent = ArenaExtent(Arena, Robot.SensingHeight);
  for (const TReplayPose& pose : Replay.Poses) extendTo(extent, pose.X, pose.Y, Robot.Radius);
  const TArenaPictureMapping mapping(extent, mapArea);
  DrawArena(Painter, Arena, Robot.SensingHeight, mapping);

  const std::vector<QColor> colors = BehaviorColors(Replay);
  drawPath(Painter, Replay, mapping, colors);
  if (!Replay.Poses.empty()) {
    DrawRobotMark(Painter, Replay.Poses.front(), Robot.Radius, mapping, Qt::darkGreen, false);
    DrawRobotMark(Painter, Replay.Poses.back(), Robot.Radius, mapping, Qt::black, true);
  }
  DrawScaleBar(Painter, mapArea, mapping);
  DrawLegend(Painter, QPointF(mapArea.right() + margin, mapArea.top()),
             legendEntries(Replay, colors));
  Painter.restore();
}

}  // namespace vantu
