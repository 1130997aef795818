#include "pictures/ArenaDrawing.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <functional>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"

namespace vantu {

namespace {

constexpr double beaconMarkRadius = 5.0;  // pixels

bool isFinite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

int colorChannel(const TIntegerVector& rgb, int i) {
  return i <= rgb.Count() ? std::clamp(rgb.Elements(i), 0, 255) : 128;
}

QColor objectColor(const TArenaObject& object) {
  const TIntegerVector& rgb = object.RGBColor;
  return QColor(colorChannel(rgb, 1), colorChannel(rgb, 2), colorChannel(rgb, 3));
}

// A floor lies centred on its position and is never turned.
QRectF floorRectangle(const TFloor& floor) {
  return {floor.Position.Elements(1) - floor.Length / 2,
          floor.Position.Elements(2) - floor.Width / 2, floor.Length, floor.Width};
}

using SegmentVisitor = std::function<void(const TArenaObject&, const QLineF&)>;

// Every finite segment that the faces of the arena's objects leave at the height.
void visitCutSegments(const TArena& arena, double height, const SegmentVisitor& visit) {
  for (int i = 1; i <= arena.GetNumberOfObjects(); ++i) {
    const TArenaObject& object = arena.GetObject(i);
    for (int s = 1; s <= object.Shapes.Count(); ++s) {
      const auto* face = dynamic_cast<const TRectangularShape*>(&object.Shapes.GetShape(s));
      if (face == nullptr) continue;
      const TPolygonalSlice slice = face->CutAtHeight(height);
      for (int k = 1; k <= slice.NumberOfSegments(); ++k) {
        const QLineF line(slice.Segment(k, 1), slice.Segment(k, 2), slice.Segment(k, 3),
                          slice.Segment(k, 4));
        if (isFinite(line.x1(), line.y1()) && isFinite(line.x2(), line.y2())) visit(object, line);
      }
    }
  }
}

template <class Type>
void visitObjectsOfType(const TArena& arena, const std::function<void(const Type&)>& visit) {
  for (int i = 1; i <= arena.GetNumberOfObjects(); ++i) {
    if (const auto* object = dynamic_cast<const Type*>(&arena.GetObject(i))) visit(*object);
  }
}

// Grows a rectangle given by its corners; starts empty (left > right).
struct TBounds {
  double Left = INFINITY, Bottom = INFINITY, Right = -INFINITY, Top = -INFINITY;

  void Add(double x, double y) {
    if (!isFinite(x, y)) return;
    Left = std::min(Left, x);
    Right = std::max(Right, x);
    Bottom = std::min(Bottom, y);
    Top = std::max(Top, y);
  }
};

void drawFloors(QPainter& painter, const TArena& arena, const TArenaPictureMapping& mapping) {
  painter.setPen(Qt::NoPen);
  visitObjectsOfType<TFloor>(arena, [&](const TFloor& floor) {
    const QRectF r = floorRectangle(floor);
    painter.setBrush(objectColor(floor).lighter(110));
    painter.drawRect(
        QRectF(mapping.ToPicture(r.left(), r.bottom()), mapping.ToPicture(r.right(), r.top()))
            .normalized());
  });
}

void drawObstacles(QPainter& painter, const TArena& arena, double height,
                   const TArenaPictureMapping& mapping) {
  QPen pen;
  pen.setWidthF(2.0);
  pen.setCapStyle(Qt::RoundCap);
  visitCutSegments(arena, height, [&](const TArenaObject& object, const QLineF& line) {
    pen.setColor(objectColor(object).darker(250));
    painter.setPen(pen);
    painter.drawLine(mapping.ToPicture(line.x1(), line.y1()),
                     mapping.ToPicture(line.x2(), line.y2()));
  });
}

void drawBeacons(QPainter& painter, const TArena& arena, const TArenaPictureMapping& mapping) {
  visitObjectsOfType<TIRBeacon>(arena, [&](const TIRBeacon& beacon) {
    const double x = beacon.Position.Elements(1);
    const double y = beacon.Position.Elements(2);
    if (!isFinite(x, y)) return;
    const QPointF centre = mapping.ToPicture(x, y);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(QColor(220, 40, 40));
    painter.drawEllipse(centre, beaconMarkRadius, beaconMarkRadius);
    painter.drawText(centre + QPointF(beaconMarkRadius + 2, -beaconMarkRadius),
                     QString::number(beacon.BeaconID));
  });
}

}  // namespace

QRectF ArenaExtent(const TArena& Arena, double CutHeight) {
  TBounds bounds;
  visitObjectsOfType<TFloor>(Arena, [&](const TFloor& floor) {
    const QRectF r = floorRectangle(floor);
    bounds.Add(r.left(), r.top());
    bounds.Add(r.right(), r.bottom());
  });
  visitCutSegments(Arena, CutHeight, [&](const TArenaObject&, const QLineF& line) {
    bounds.Add(line.x1(), line.y1());
    bounds.Add(line.x2(), line.y2());
  });
  visitObjectsOfType<TIRBeacon>(Arena, [&](const TIRBeacon& beacon) {
    bounds.Add(beacon.Position.Elements(1), beacon.Position.Elements(2));
  });
  if (bounds.Left > bounds.Right) bounds.Add(0, 0);
  // A line or a point still needs a little room around it.
  const double pad = 0.5;
  if (bounds.Right - bounds.Left <= 0) bounds.Left -= pad, bounds.Right += pad;
  if (bounds.Top - bounds.Bottom <= 0) bounds.Bottom -= pad, bounds.Top += pad;
  return QRectF(QPointF(bounds.Left, bounds.Bottom), QPointF(bounds.Right, bounds.Top));
}

TArenaPictureMapping::TArenaPictureMapping(const QRectF& ArenaExtent, const QRectF& Picture)
    : arenaCentre_(ArenaExtent.center()),
      pictureCentre_(Picture.center()),
      scale_(std::min(Picture.width() / ArenaExtent.width(),
                      Picture.height() / ArenaExtent.height())) {}

QPointF TArenaPictureMapping::ToPicture(double X, double Y) const {
  return {pictureCentre_.x() + (X - arenaCentre_.x()) * scale_,
          pictureCentre_.y() - (Y - arenaCentre_.y()) * scale_};
}

void DrawArena(QPainter& Painter, const TArena& Arena, double CutHeight,
               const TArenaPictureMapping& Mapping) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  drawFloors(Painter, Arena, Mapping);
  drawObstacles(Painter, Arena, CutHeight, Mapping);
  drawBeacons(Painter, Arena, Mapping);
  Painter.restore();
}

}  // namespace vantu
