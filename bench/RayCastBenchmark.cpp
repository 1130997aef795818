// The cost of one laser ray. The same fans of rays, from the same origins, are cast against
// the same segments by the fast caster (as the laser uses it), by the plain loop over every
// segment, and by Box2D's b2World::RayCast (closest hit through its dynamic AABB tree). Each
// reports rays per second. Over generated arenas of growing size, the caster shows how the
// cost of a ray grows with the number of segments.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "ExampleTrials.h"
#include "arena/RayCaster.h"
#include "arena/SegmentSet.h"
#include "arena/Slices.h"
#include "foundations/Geometry.h"

namespace vantu {
namespace {

constexpr int RaysPerFan = 181;
constexpr int Origins = 32;

// Segments, and fans of rays each cast from its own origin.
struct TRayScene {
  std::unique_ptr<TSliceList> Slices;
  std::vector<TSegmentSet::TVertex> Origins;
  std::vector<std::vector<double>> Fans;
  int SegmentCount = 0;

  TRayScene(std::unique_ptr<TSliceList> slices, double width, double depth)
      : Slices(std::move(slices)),
        SegmentCount(static_cast<int>(TSegmentSet(*Slices).Segments().size())) {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> x(0.3, width - 0.3);
    std::uniform_real_distribution<double> y(0.3, depth - 0.3);
    std::uniform_real_distribution<double> heading(-Pi, Pi);
    for (int o = 0; o < vantu::Origins; ++o) {
      Origins.push_back({x(random), y(random)});
      const double h = heading(random);
      std::vector<double> fan;
      for (int i = 0; i < RaysPerFan; ++i) fan.push_back(WrapAngle(h - HalfPi + i * Pi / 180));
      Fans.push_back(std::move(fan));
    }
  }

  std::int64_t RaysPerPass() const {
    return static_cast<std::int64_t>(Origins.size()) * RaysPerFan;
  }
};

// The example arena of two rooms, cut at the height of the example robots' laser.
const TRayScene& TwoRooms() {
  static const TRayScene scene = [] {
    TExampleWorld world("arenas/TwoRooms.txt", "robots/Explorer.txt");
    return TRayScene(world.Arena->GetSlices(0.2), 8.0, 5.0);
  }();
  return scene;
}

// A square room holding short walls at random, as many as asked for, the room growing with
// their number so that they stand as densely in every arena.
TRayScene GeneratedRoom(int segments) {
  const double side = 2.0 * std::sqrt(static_cast<double>(segments));
  TPolygonalSlice slice;
  slice.AddSegment(0, 0, side, 0);
  slice.AddSegment(side, 0, side, side);
  slice.AddSegment(side, side, 0, side);
  slice.AddSegment(0, side, 0, 0);
  std::mt19937_64 random(static_cast<std::uint64_t>(segments));
  std::uniform_real_distribution<double> place(0.5, side - 0.5);
  std::uniform_real_distribution<double> direction(-Pi, Pi);
  for (int i = 4; i < segments; ++i) {
    const double x = place(random);
    const double y = place(random);
    const double a = direction(random);
    slice.AddSegment(x, y, x + 0.6 * std::cos(a), y + 0.6 * std::sin(a));
  }
  auto slices = std::make_unique<TSliceList>();
  slices->Add(slice);
  return TRayScene(std::move(slices), side, side);
}

void CastFans(benchmark::State& state, const TRayScene& scene) {
  TRayCaster caster(*scene.Slices);
  std::vector<double> distances(RaysPerFan);
  for (auto _ : state) {
    for (std::size_t o = 0; o < scene.Origins.size(); ++o) {
      caster.SetOrigin(scene.Origins[o].X, scene.Origins[o].Y);
      caster.NearestHits(scene.Fans[o], distances);
      benchmark::DoNotOptimize(distances.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * scene.RaysPerPass());
  state.counters["segments"] = scene.SegmentCount;
}

void BM_RayFanCaster(benchmark::State& state) { CastFans(state, TwoRooms()); }
BENCHMARK(BM_RayFanCaster);

void BM_RayPlainLoop(benchmark::State& state) {
  const TRayScene& scene = TwoRooms();
  for (auto _ : state) {
    for (std::size_t o = 0; o < scene.Origins.size(); ++o) {
      for (const double angle : scene.Fans[o]) {
        benchmark::DoNotOptimize(
            NearestHit(*scene.Slices, scene.Origins[o].X, scene.Origins[o].Y, angle));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * scene.RaysPerPass());
  state.counters["segments"] = scene.SegmentCount;
}
BENCHMARK(BM_RayPlainLoop);

// The closest of all hits along the ray, as the Box2D manual's ray cast callback finds it.
class TClosestHit : public b2RayCastCallback {
public:
  float Fraction = 1.0f;
  float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
    Fraction = fraction;
    return fraction;
  }
};

void BM_RayBox2D(benchmark::State& state) {
  const TRayScene& scene = TwoRooms();
  b2World world(b2Vec2(0.0f, 0.0f));
  b2BodyDef definition;
  b2Body* walls = world.CreateBody(&definition);
  const TSegmentSet segments(*scene.Slices);
  for (const auto& s : segments.Segments()) {
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(static_cast<float>(s.X1), static_cast<float>(s.Y1)),
                     b2Vec2(static_cast<float>(s.X2), static_cast<float>(s.Y2)));
    walls->CreateFixture(&edge, 0.0f);
  }
  world.Step(0.01f, 1, 1);  // builds the broad-phase tree
  constexpr float reach = 100.0f;
  for (auto _ : state) {
    for (std::size_t o = 0; o < scene.Origins.size(); ++o) {
      const b2Vec2 origin(static_cast<float>(scene.Origins[o].X),
                          static_cast<float>(scene.Origins[o].Y));
      for (const double angle : scene.Fans[o]) {
        TClosestHit hit;
        const b2Vec2 end = origin + reach * b2Vec2(static_cast<float>(std::cos(angle)),
                                                   static_cast<float>(std::sin(angle)));
        world.RayCast(&hit, origin, end);
        benchmark::DoNotOptimize(hit.Fraction);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * scene.RaysPerPass());
  state.counters["segments"] = scene.SegmentCount;
}
BENCHMARK(BM_RayBox2D);

void BM_RayFanCasterGenerated(benchmark::State& state) {
  const TRayScene scene = GeneratedRoom(static_cast<int>(state.range(0)));
  CastFans(state, scene);
}
BENCHMARK(BM_RayFanCasterGenerated)->Arg(10)->Arg(40)->Arg(160)->Arg(640);

}  // namespace
}  // namespace vantu
