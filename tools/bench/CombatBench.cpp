#include <benchmark/benchmark.h>

#include "app/GamePlatform.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "support/TestUnit.h"

namespace keepward {
namespace {

using enum Stat;

constexpr float kFrame = 1.f / 60;
constexpr std::string_view kUsualParts =
    "StatModifiers: {}, TemporaryStatModifiers: {}, DifficultyStatsMods: {}, "
    "TestAttacker: {hitsAtOnce: true}";

/// So tough that the fight never ends.
TestUnit AddFighter(StatusEffectSource side, Vec2 position, float sight) {
  const auto unit = TestUnit::Make(side,
                                   {{HP, 1e9f},
                                    {AttackPower, 5},
                                    {AttackSpeed, 1},
                                    {SetTargetRadius, sight},
                                    {AttackRangeRadius, sight}},
                                   position, kUsualParts);
  unit.object->SetLayer(Layer(side == StatusEffectSource::Enemy ? "Enemies" : "Defenders"));
  return unit;
}

void ReadStat(benchmark::State& state) {
  World world(GamePlatformWithFixtures());
  const auto unit = AddFighter(StatusEffectSource::Hero, Vec2(0), 1);
  for (auto _ : state) benchmark::DoNotOptimize(unit.stats->GetStat(AttackPower));
}
BENCHMARK(ReadStat);

/// Without its popups and effects.
void ResolveHit(benchmark::State& state) {
  World world(GamePlatformWithFixtures());
  const auto hero = AddFighter(StatusEffectSource::Hero, Vec2(0), 1);
  const auto enemy = AddFighter(StatusEffectSource::Enemy, Vec2(0), 1);
  for (auto _ : state) hero.attacker->ProcessAttack(DamageType::Melee, enemy.target, nullptr, 1);
}
BENCHMARK(ResolveHit);

/// A frame of searches and blows between a horde on a road and 30 defenders along it.
void Skirmish(benchmark::State& state) {
  World world(GamePlatformWithFixtures());
  for (int i = 0; i < 30; ++i) AddFighter(StatusEffectSource::Hero, {i, 2}, 4);
  for (int i = 0; i < state.range(0); ++i) {
    AddFighter(StatusEffectSource::Enemy, {Random::Range(0.f, 30.f), Random::Value()}, 2);
    // They arrive over time, which spreads their searches over the frames.
    if (i % 10 == 0) world.RunFrame(kFrame);
  }
  for (auto _ : state) world.RunFrame(kFrame);
}
BENCHMARK(Skirmish)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keepward
