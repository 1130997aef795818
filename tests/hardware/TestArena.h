#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaObjects.h"
#include "arena/Shapes.h"

namespace vantu::testing {

// An upright panel from (x1, y1) to (x2, y2), standing from the floor to height 2: cut at any
// height between, it leaves exactly that segment.
class TPanel : public TArenaObject {
public:
  TPanel(double x1, double y1, double x2, double y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    GenerateShapes();
  }

  const char* TypeName() const override { return "TPanel"; }
  std::unique_ptr<TArenaObject> Copy() const override {
    auto copy = std::make_unique<TPanel>(*this);
    copy->GenerateShapes();
    return copy;
  }
  void GenerateShapes() override {
    Shapes.Clear();
    auto face = std::make_unique<TRectangularShape>();
    face->AddPoint(x1_, y1_, 0.0);
    face->AddPoint(x2_, y2_, 0.0);
    face->AddPoint(x2_, y2_, 2.0);
    face->AddPoint(x1_, y1_, 2.0);
    Shapes.Add(std::move(face));
  }

protected:
  bool ReadOwnKey(const TKeyLine&) override { return false; }
  void WriteOwnLines(std::vector<std::string>&) const override {}

private:
  double x1_, y1_, x2_, y2_;
};

inline void AddPanel(TArena& arena, double x1, double y1, double x2, double y2) {
  arena.AddObject(std::make_unique<TPanel>(x1, y1, x2, y2));
}

inline TIRBeacon& AddBeacon(TArena& arena, double x, double y) {
  auto beacon = std::make_unique<TIRBeacon>();
  beacon->Position.Elements(1) = x;
  beacon->Position.Elements(2) = y;
  TIRBeacon& added = *beacon;
  arena.AddObject(std::move(beacon));
  return added;
}

}  // namespace vantu::testing
