#include <benchmark/benchmark.h>

#include <array>

#include "app/GamePlatform.h"
#include "engine/physics/IContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

/// Roams a field, listens for contacts, and looks around every so many frames.
class Roamer final : public Component, public IContactListener {
 public:
  Roamer(Vec2 fieldSize, int framesPerLook) : fieldSize(fieldSize), framesPerLook(framesPerLook) {}

 private:
  void Awake() override {
    Owner().SetPosition(fieldSize * Vec2{Random::Value(), Random::Value()});
    velocity = Rotated({2, 0}, Random::Range(0.f, 360.f));
    frame = Random::Range(0, framesPerLook);
  }

  void Update() override {
    const Vec2 next = Position() + velocity * Time::Delta();
    for (int axis : {0, 1}) {
      if (next[axis] < 0 || next[axis] > fieldSize[axis]) velocity[axis] *= -1;
    }
    Owner().SetPosition(next);
  }

  void LateUpdate() override {
    if (++frame % framesPerLook != 0) return;
    benchmark::DoNotOptimize(Physics::OverlapCircle(Position(), 1.5f, found));
  }

  void OnTriggerBegin(Collider&) override {}

  static inline std::array<Ref<Collider>, 64> found;
  Vec2 fieldSize;
  int framesPerLook;
  Vec2 velocity{0};
  int frame = 0;
};

Ref<SceneObject> AddRoamer(Vec2 fieldSize, int framesPerLook, std::string_view layer) {
  const auto object = SceneObject::Create("Roamer");
  object->SetLayer(Layer(layer));
  const auto box = object->AddComponent<BoxCollider>();
  box->SetSize({0.4f, 0.6f});
  box->SetTrigger(true);
  object->AddComponent<Roamer>(fieldSize, framesPerLook);
  return object;
}

/// One in ten is on a second layer, so that there are contacts to report.
void AddRoamers(int count, Vec2 fieldSize, int framesPerLook) {
  for (int i = 0; i < count; ++i) {
    AddRoamer(fieldSize, framesPerLook, i % 10 == 0 ? "Shots" : "Units");
  }
}

Vec2 FieldFor(int count) { return Vec2(std::sqrt(static_cast<float>(count))); }

void RunFrames(benchmark::State& state, World& world) {
  constexpr float kFrame = 1.f / 60;
  for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
}

/// A frame in which every object moves and makes a query, at one object to a square unit.
void MovingObjects(benchmark::State& state) {
  World world(GamePlatform());
  const auto count = static_cast<int>(state.range(0));
  AddRoamers(count, FieldFor(count), 1);
  RunFrames(state, world);
}
BENCHMARK(MovingObjects)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// `MovingObjects/100` with this many more lying in a pool.
void InactiveObjects(benchmark::State& state) {
  World world(GamePlatform());
  AddRoamers(100, FieldFor(100), 1);
  for (int i = 0; i < state.range(0); ++i) AddRoamer(FieldFor(100), 1, "Units")->SetActive(false);
  RunFrames(state, world);
}
BENCHMARK(InactiveObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Units on one short stretch of road, each looking round twice a second, with a dozen shots.
void ClumpedObjects(benchmark::State& state) {
  World world(GamePlatform());
  for (int i = 0; i < state.range(0); ++i) AddRoamer({6, 0.5f}, 30, "Units");
  for (int i = 0; i < 12; ++i) AddRoamer({6, 3}, 30, "Shots");
  RunFrames(state, world);
}
BENCHMARK(ClumpedObjects)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keepward
