/*
 * Times path-finding on one large map, both as whole frames full of walking agents and as a single
 * long search. The agents keep themselves busy: reaching a target makes each choose another and
 * search again, so the load doesn't run out however long the loop lasts.
 */
#include <benchmark/benchmark.h>

#include "app/GamePlatform.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathGraph.h"
#include "engine/navigation/PathSearch.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

constexpr int kGrass = 0;
constexpr int kRock = 3;
constexpr float kFrame = 1.f / 60;
// Half of the grid that `AddGraph` makes: 390 cells of 0.1 are 39 units, and 270 are 27.
const Vec2 kHalfMap(19.5f, 13.5f);

Vec2 AnywhereIn(Vec2 half) {
  return half * Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
}

/// A map of the largest size, strewn with rocks except along its middle.
Ref<PathGraph> AddGraph(World& world) {
  const auto graph = SceneObject::Create("Graph")->AddComponent<PathGraph>();
  graph->SetDimensions(390, 270, 0.1f);
  graph->Scan();
  for (int i = 0; i < 120; ++i) {
    graph->QueueTagUpdate(Rect::FromCenter(AnywhereIn(kHalfMap), Vec2(0.8f)), kRock);
  }
  // Queued after the rocks so as to clear those that overlap it: a strip from -0.3 to 0.3 in
  // height, and wider than the map's 39 units.
  graph->QueueTagUpdate(Rect::FromCenter({0, 0}, {40, 0.6f}), kGrass);
  world.RunFrame(kFrame);
  return graph;
}

/// Walks from one point to another a few units away, within an area, for ever.
class Wanderer final : public PathAgent {
 public:
  explicit Wanderer(Vec2 halfArea) : halfArea(halfArea) {}

 private:
  void Start() override {
    Owner().SetPosition(AnywhereIn(halfArea));
    SetMaxSpeed(2);
    SetTravelRules({kGrass}, {});
    // Nothing has been reached yet; this sets the first destination, and the later ones follow
    // from it.
    OnTargetReached();
  }

  void OnTargetReached() override {
    // Caps the trip at 4 units: a point 10 away gives a target 4 along the way, and a point 3 away
    // is taken as it is.
    SetDestination(MoveTowards(Position(), AnywhereIn(halfArea), 4));
    SearchPath();
  }

  Vec2 halfArea;
};

void Wander(benchmark::State& state, Vec2 halfArea) {
  World world(GamePlatform());
  AddGraph(world);
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject::Create("Wanderer")->AddComponent<Wanderer>(halfArea);
  }
  // Five seconds of game time, so that the agents are under way before the timing starts.
  for (int i = 0; i < 300; ++i) world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
}

void AgentsSpread(benchmark::State& state) { Wander(state, kHalfMap); }
BENCHMARK(AgentsSpread)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// An area 6 by 0.4 units, which lies within the strip cleared of rocks.
void AgentsClumped(benchmark::State& state) { Wander(state, {3, 0.2f}); }
BENCHMARK(AgentsClumped)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// The first search on a changed grid, from corner to corner.
void SearchAcrossTheMap(benchmark::State& state) {
  World world(GamePlatform());
  const auto graph = AddGraph(world);
  const TravelRules rules(std::vector{kGrass}, {});
  PathSearch search;
  for (auto _ : state) {
    // Without this, later iterations could profit from what the first one left in `search`.
    search.Forget();
    benchmark::DoNotOptimize(search.Find(graph->Nodes(), rules, -kHalfMap, kHalfMap));
  }
}
BENCHMARK(SearchAcrossTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keepward
