// The collision faces of the arena object types. Every vertical face is built with corners
// 1 and 2 on its bottom edge and corners 3 and 4 straight above corners 2 and 1: the cut at
// a height takes the footprint of a face from its first two corners.

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "arena/ArenaObjects.h"
#include "foundations/Geometry.h"

namespace vantu {

namespace {

struct TCorner {
  double X;
  double Y;
  double Z;
};

using TFace = std::array<TCorner, 4>;

// Appends the given faces, each corner taken from the object's frame (origin at Position,
// turned by Angle) into the arena.
void addFaces(TArenaObject& object, std::initializer_list<TFace> faces) {
  const double angle = object.Angle * DegreesToRadians;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double px = object.Position.Elements(1);
  const double py = object.Position.Elements(2);
  const double pz = object.Position.Elements(3);
  for (const TFace& face : faces) {
    auto shape = std::make_unique<TRectangularShape>();
    for (const TCorner& k : face) {
      shape->AddPoint(px + k.X * c - k.Y * s, py + k.X * s + k.Y * c, pz + k.Z);
    }
    object.Shapes.Add(std::move(shape));
  }
}

void setFaces(TArenaObject& object, std::initializer_list<TFace> faces) {
  object.Shapes.Clear();
  addFaces(object, faces);
}

// A box from x = 0 to l, y = -t to t, z = 0 to h: the +y side, the x = 0 end, the -y side,
// the x = l end, the top, the bottom.
void setBoxAlongX(TArenaObject& object, double l, double t, double h) {
  setFaces(object, {
                       {{{l, t, 0}, {0, t, 0}, {0, t, h}, {l, t, h}}},
                       {{{0, t, 0}, {0, -t, 0}, {0, -t, h}, {0, t, h}}},
                       {{{0, -t, 0}, {l, -t, 0}, {l, -t, h}, {0, -t, h}}},
                       {{{l, -t, 0}, {l, t, 0}, {l, t, h}, {l, -t, h}}},
                       {{{0, -t, h}, {l, -t, h}, {l, t, h}, {0, t, h}}},
                       {{{0, -t, 0}, {0, t, 0}, {l, t, 0}, {l, -t, 0}}},
                   });
}

// A box from x = -w to w, y = 0 to d, z = 0 to h: the y = d side, the x = -w side, the y = 0
// side, the x = w side, the top (starting at its (-w, d) corner), the bottom.
void setShelfBox(TArenaObject& object, double w, double d, double h) {
  setFaces(object, {
                       {{{w, d, 0}, {-w, d, 0}, {-w, d, h}, {w, d, h}}},
                       {{{-w, d, 0}, {-w, 0, 0}, {-w, 0, h}, {-w, d, h}}},
                       {{{-w, 0, 0}, {w, 0, 0}, {w, 0, h}, {-w, 0, h}}},
                       {{{w, 0, 0}, {w, d, 0}, {w, d, h}, {w, 0, h}}},
                       {{{-w, d, h}, {-w, 0, h}, {w, 0, h}, {w, d, h}}},
                       {{{-w, 0, 0}, {-w, d, 0}, {w, d, 0}, {w, 0, 0}}},
                   });
}

}  // namespace

void TFloor::GenerateShapes() {}

void TIRBeacon::GenerateShapes() {}

void TWall::GenerateShapes() { setBoxAlongX(*this, Length, Thickness / 2, Height); }

void TSlab::GenerateShapes() { setBoxAlongX(*this, Length, Width / 2, Height); }

void TBookShelf::GenerateShapes() { setShelfBox(*this, Width / 2, Depth, Height); }

void TGridShelf::GenerateShapes() { setShelfBox(*this, Length / 2, Depth, Height); }

void TCornerWall::GenerateShapes() {
  const double a = LengthPart1;
  const double b = LengthPart2;
  const double t = Thickness / 2;
  const double h = Height;
  setFaces(*this, {
                      {{{a + t, t, 0}, {t, t, 0}, {t, t, h}, {a + t, t, h}}},
                      {{{t, t, 0}, {t, b + t, 0}, {t, b + t, h}, {t, t, h}}},
                      {{{t, b + t, 0}, {-t, b + t, 0}, {-t, b + t, h}, {t, b + t, h}}},
                      {{{-t, b + t, 0}, {-t, -t, 0}, {-t, -t, h}, {-t, b + t, h}}},
                      {{{-t, -t, 0}, {a + t, -t, 0}, {a + t, -t, h}, {-t, -t, h}}},
                      {{{a + t, -t, 0}, {a + t, t, 0}, {a + t, t, h}, {a + t, -t, h}}},
                      {{{-t, -t, 0}, {-t, t, 0}, {a + t, t, 0}, {a + t, -t, 0}}},
                      {{{-t, -t, h}, {a + t, -t, h}, {a + t, t, h}, {-t, t, h}}},
                      {{{-t, t, 0}, {-t, b + t, 0}, {t, b + t, 0}, {t, t, 0}}},
                      {{{-t, t, h}, {t, t, h}, {t, b + t, h}, {-t, b + t, h}}},
                  });
}

void TTeeWall::GenerateShapes() {
  const double a = LengthPart1;
  const double b = -(LengthPart2 + Thickness / 2);  // the -y end of the straight wall
  const double c = LengthPart3 + Thickness / 2;     // its +y end
  const double t = Thickness / 2;
  const double h = Height;
  setFaces(*this, {
                      {{{a + t, t, 0}, {t, t, 0}, {t, t, h}, {a + t, t, h}}},
                      {{{t, t, 0}, {t, c, 0}, {t, c, h}, {t, t, h}}},
                      {{{t, c, 0}, {-t, c, 0}, {-t, c, h}, {t, c, h}}},
                      {{{-t, c, 0}, {-t, b, 0}, {-t, b, h}, {-t, c, h}}},
                      {{{-t, b, 0}, {t, b, 0}, {t, b, h}, {-t, b, h}}},
                      {{{t, b, 0}, {t, -t, 0}, {t, -t, h}, {t, b, h}}},
                      {{{t, -t, 0}, {a + t, -t, 0}, {a + t, -t, h}, {t, -t, h}}},
                      {{{a + t, -t, 0}, {a + t, t, 0}, {a + t, t, h}, {a + t, -t, h}}},
                      {{{t, -t, 0}, {t, t, 0}, {a + t, t, 0}, {a + t, -t, 0}}},
                      {{{t, -t, h}, {a + t, -t, h}, {a + t, t, h}, {t, t, h}}},
                      {{{t, b, 0}, {-t, b, 0}, {-t, c, 0}, {t, c, 0}}},
                      {{{t, b, h}, {t, c, h}, {-t, c, h}, {-t, b, h}}},
                  });
}

void TDoorWay::GenerateShapes() {
  const double w = Width;
  const double t = Thickness / 2;
  const double o = OpeningHeight;
  const double e = OuterEdgeWidth;
  const double s = t + OuterEdgeThickness;
  const double q = o - e;
  const double d = DoorThickness / 2;
  const double h = Height;
  const double r = w - e;  // the right side of the opening
  setFaces(*this, {
                      {{{w, t, o}, {0, t, o}, {0, t, h}, {w, t, h}}},
                      {{{0, t, o}, {0, -t, o}, {0, -t, h}, {0, t, h}}},
                      {{{0, -t, o}, {w, -t, o}, {w, -t, h}, {0, -t, h}}},
                      {{{w, -t, o}, {w, t, o}, {w, t, h}, {w, -t, h}}},
                      {{{0, -t, h}, {w, -t, h}, {w, t, h}, {0, t, h}}},
                      {{{w, -s, 0}, {w, s, 0}, {w, s, o}, {w, -s, o}}},
                      {{{0, s, 0}, {0, -s, 0}, {0, -s, o}, {0, s, o}}},
                      {{{0, -s, o}, {w, -s, o}, {w, -t, o}, {0, -t, o}}},
                      {{{0, t, o}, {w, t, o}, {w, s, o}, {0, s, o}}},
                      {{{e, s, 0}, {0, s, 0}, {0, s, q}, {e, s, q}}},
                      {{{w, s, 0}, {r, s, 0}, {r, s, q}, {w, s, q}}},
                      {{{w, s, q}, {0, s, q}, {0, s, o}, {w, s, o}}},
                      {{{0, -s, 0}, {e, -s, 0}, {e, -s, q}, {0, -s, q}}},
                      {{{r, -s, 0}, {w, -s, 0}, {w, -s, q}, {r, -s, q}}},
                      {{{0, -s, q}, {w, -s, q}, {w, -s, o}, {0, -s, o}}},
                      {{{e, -s, 0}, {e, s, 0}, {e, s, q}, {e, -s, q}}},
                      {{{r, s, 0}, {r, -s, 0}, {r, -s, q}, {r, s, q}}},
                      {{{e, -s, q}, {e, s, q}, {r, s, q}, {r, -s, q}}},
                      {{{0, -s, 0}, {0, s, 0}, {e, s, 0}, {e, -s, 0}}},
                      {{{r, -s, 0}, {r, s, 0}, {w, s, 0}, {w, -s, 0}}},
                  });
  if (!HasDoor) return;
  addFaces(*this, {
                      {{{r, d, 0}, {e, d, 0}, {e, d, q}, {r, d, q}}},
                      {{{e, d, 0}, {e, -d, 0}, {e, -d, q}, {e, d, q}}},
                      {{{e, -d, 0}, {r, -d, 0}, {r, -d, q}, {e, -d, q}}},
                      {{{r, -d, 0}, {r, d, 0}, {r, d, q}, {r, -d, q}}},
                      {{{e, -d, q}, {r, -d, q}, {r, d, q}, {e, d, q}}},
                      {{{e, -d, 0}, {e, d, 0}, {r, d, 0}, {r, -d, 0}}},
                  });
}

}  // namespace vantu
