#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;

namespace vantu {

class TArena;

// The part of the floor plane that holds the arena, in metres: every floor, every obstacle
// face cut at CutHeight and every beacon. Never empty, so that it can always be drawn.
QRectF ArenaExtent(const TArena& Arena, double CutHeight);

// Maps arena coordinates (metres, x east, y north) into a rectangle of a picture: the same
// scale in both directions, the extent centred in the rectangle, north up.
class TArenaPictureMapping {
public:
  TArenaPictureMapping(const QRectF& ArenaExtent, const QRectF& Picture);

  QPointF ToPicture(double X, double Y) const;
  double PixelsPerMetre() const { return scale_; }

private:
  QPointF arenaCentre_;
  QPointF pictureCentre_;
  double scale_;
};

// Draws the arena from above: floors as filled rectangles, the obstacle faces cut at CutHeight
// as lines in their objects' colours, beacons as marks labelled with their ids (in the
// painter's font).
void DrawArena(QPainter& Painter, const TArena& Arena, double CutHeight,
               const TArenaPictureMapping& Mapping);

}  // namespace vantu
