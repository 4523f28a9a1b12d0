#include <benchmark/benchmark.h>

#include "app/GamePlatform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/DrawList.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

/// Running goblins, each at its own point of the stride.
std::vector<Ref<SkeletonView>> AddGoblins(int64_t count) {
  const Template goblin = Content().ParseTemplate(R"(
components:
  SkeletonView: {rig: Goblin}
  Animator: {controller: controllers/Enemy}
)");
  std::vector<Ref<SkeletonView>> figures;
  while (std::ssize(figures) < count) {
    const auto object = Instantiate(goblin, Random::InsideUnitCircle() * 10.0f);
    object->GetComponent<Animator>()->SetBool("Moving", true);
    object->GetComponent<Animator>()->Play("Run", Random::Value());
    figures.push_back(object->GetComponent<SkeletonView>());
  }
  return figures;
}

/// A frame of the simulation: states and events, but no bones.
void SteppingAnimators(benchmark::State& state) {
  World world(GamePlatform());
  AddGoblins(state.range(0));
  for (auto _ : state) world.RunFrame(1.0f / 60);
}
BENCHMARK(SteppingAnimators)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// What drawing adds when all of them are in view: posing the bones and listing the quads.
void PosingFigures(benchmark::State& state) {
  World world(GamePlatform());
  const auto figures = AddGoblins(state.range(0));
  DrawList list;
  for (auto _ : state) {
    list.Reset({{-20, -20}, {20, 20}}, 50);
    for (const auto& figure : figures) figure->Draw(list);
  }
  state.counters["quads"] = static_cast<double>(list.Entries().size());
}
BENCHMARK(PosingFigures)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keepward
