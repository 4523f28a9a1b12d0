#include <benchmark/benchmark.h>

#include "BenchBattle.h"
#include "app/GamePlatform.h"
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OffscreenView.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Random.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "engine/text/Typesetter.h"
#include "input/camera/CameraZoom.h"

namespace keepward {
namespace {

constexpr int kMostDrawCalls = 30;
/// What a battle may take: the map seen by its camera, and the interface over it.
constexpr int kMostBattleDrawCalls = 40;

/// A 1920 x 1080 view at the widest zoom, covered with grass.
Rect SetUpField() {
  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->orthographicSize = 6.5f;
  const auto land = SceneObject::Create("Land")->AddComponent<SpriteRenderer>();
  land->sprite = Sprite::Load("drawing/grass");
  land->drawMode = SpriteDrawMode::Tiled;
  land->size = camera->View().Size();
  land->sortingLayer = SortingLayer::Background;
  return camera->View();
}

Vec2 PointIn(const Rect& area) {
  return area.min + area.Size() * Vec2(Random::Value(), Random::Value());
}

/// Figures of several kinds, a few in each hundred with each material effect.
void Scatter(int count, const Rect& area) {
  const std::array names{"drawing/tree",        "drawing/goblin", "drawing/knight", "drawing/disc",
                         "drawing/sheet/trunk", "particles/puff", "ui/knob"};
  const std::array effects{
      std::pair("_Alpha", 0.5f),        std::pair("_HsvShift", 50.0f),
      std::pair("_ShineGlow", 1.8f),    std::pair("HitEffectGlow", 100.0f),
      std::pair("_OutlineAlpha", 1.0f), std::pair("_FadeBurnTransition", 0.5f)};
  for (int i = 0; i < count; ++i) {
    const auto object = SceneObject::Create("Figure");
    object->SetPosition(PointIn(area));
    const auto figure = object->AddComponent<SpriteRenderer>();
    figure->sprite = Sprite::Load(names[i % names.size()]);
    figure->flipX = i % 2 == 0;
    if (const size_t effect = i % 50; effect < effects.size()) {
      figure->properties.SetFloat(effects[effect].first, effects[effect].second);
    }
  }
}

void MeasureFrames(benchmark::State& state, World& world) {
  OffscreenView view;
  for (int frame = 0; frame < 20; ++frame) world.RunFrame(1.0f / 60);
  view.Draw();  // Loads the pictures and compiles the shaders.
  const int shapedBefore = World::Get<Typesetter>().ShapingCount();
  for (auto _ : state) {
    world.RunFrame(1.0f / 60);
    view.Draw();
  }
  const int reshaped = World::Get<Typesetter>().ShapingCount() - shapedBefore;
  state.counters["texts_shaped_again"] = reshaped;
  state.counters["draw_calls"] = view.LastFrame().drawCalls;
  state.counters["quads"] = view.LastFrame().quads;
  if (view.LastFrame().drawCalls > kMostDrawCalls) state.SkipWithError("too many draw calls");
  if (reshaped > 0) state.SkipWithError("unchanged text was shaped again");
}

void DrawMixedSpritesAndText(benchmark::State& state) {
  World world(GamePlatformWithFixtures());
  Scatter(3000, SetUpField());
  Instantiate(Template::Named("drawing/TextPanel"));
  MeasureFrames(state, world);
}
BENCHMARK(DrawMixedSpritesAndText)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

/// About as much as a busy battle shows.
void DrawBusyField(benchmark::State& state) {
  World world(GamePlatformWithFixtures());
  const Rect view = SetUpField();
  Scatter(500, view);
  for (int i = 0; i < 10; ++i) Instantiate(Template::Named("drawing/Explosion"), PointIn(view));
  MeasureFrames(state, world);
}
BENCHMARK(DrawBusyField)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The battle of the simulation's benchmarks as the player sees it at the widest zoom, with the
/// interface over it. Only the drawing is timed, not the frames between; the CPU time is that of
/// every thread, a software rasteriser's too.
void Draw(benchmark::State& state) {
  BenchBattle battle(static_cast<int>(state.range(0)), BenchBattle::Spread::AlongTheRoads);
  FindOfType<CameraZoom>()->ForceMaxZoom();
  OffscreenView view;
  for (int frame = 0; frame < 20; ++frame) battle.RunFrame();
  view.Draw();  // Loads the pictures and compiles the shaders.
  for (auto _ : state) {
    state.PauseTiming();
    battle.RunFrame();
    battle.Sustain();
    state.ResumeTiming();
    view.Draw();
  }
  state.counters["draw_calls"] = view.LastFrame().drawCalls;
  state.counters["quads"] = view.LastFrame().quads;
  state.counters["enemies"] = battle.LivingEnemies();
  if (view.LastFrame().drawCalls > kMostBattleDrawCalls) state.SkipWithError("too many draw calls");
}
BENCHMARK(Draw)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace keepward
