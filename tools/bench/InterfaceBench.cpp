/*
 * Measures a crowded interface in four ways: a frame in which nothing changes, a forced layout, a
 * hit test and the listing of its quads. The fixture gives each run a world of its own and fills
 * it before the timed loop begins, so a benchmark's body holds little but the call that it times.
 */
#include <benchmark/benchmark.h>

#include "app/GamePlatform.h"
#include "engine/content/Template.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/Layout.h"

namespace keepward {
namespace {

/// As much as the fullest screen shows: 150 pictures in a grid, and a panel of text.
class FullScreen : public benchmark::Fixture {
 protected:
  void SetUp(const benchmark::State&) override {
    world.emplace(GamePlatformWithFixtures());
    const Ref<SceneObject> root = SceneObject::Create("Interface");
    screen = root->AddComponent<Canvas>()->GetRect();
    const Ref<SceneObject> grid = SceneObject::Create("Grid", root);
    grid->AddComponent<GridLayout>();
    for (int i = 0; i < 150; ++i) Instantiate(Template::Named("canvas/Tile"), grid);
    Instantiate(Template::Named("canvas/ScriptsPanel"), root);
    // Run before the timed loop, so that the first frame's work on the new objects isn't counted.
    world->RunFrame(1.0f / 60);
  }
  // Ends the world after each run, so that the next `SetUp` doesn't begin while an old one stands.
  void TearDown(const benchmark::State&) override { world.reset(); }

  std::optional<World> world;
  Ref<UiRect> screen;
};

BENCHMARK_F(FullScreen, UnchangedFrame)(benchmark::State& state) {
  for (auto _ : state) world->RunFrame(1.0f / 60);
}

BENCHMARK_F(FullScreen, RebuildLayout)(benchmark::State& state) {
  for (auto _ : state) Layout::RebuildNow(screen);
}

BENCHMARK_F(FullScreen, HitTest)(benchmark::State& state) {
  // The hits are used for nothing else, so `DoNotOptimize` keeps the compiler from dropping them.
  for (auto _ : state) benchmark::DoNotOptimize(Canvas::GraphicsAt({960, 540}));
}

BENCHMARK_F(FullScreen, ListQuads)(benchmark::State& state) {
  DrawList list;
  for (auto _ : state) World::Get<Stage>().ListOverlays(list);
  state.counters["quads"] = static_cast<double>(list.Entries().size());
}

}  // namespace
}  // namespace keepward
