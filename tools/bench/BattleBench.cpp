#include <benchmark/benchmark.h>

#include "BenchBattle.h"

namespace keepward {
namespace {

/// One frame of the game's own battle: N living enemies, 12 upgraded towers, the hero and the
/// huts' men, all fighting.
void Measure(benchmark::State& state, BenchBattle::Spread spread) {
  BenchBattle battle(static_cast<int>(state.range(0)), spread);
  for (auto _ : state) {
    battle.RunFrame();
    state.PauseTiming();
    battle.Sustain();
    state.ResumeTiming();
  }
  state.counters["enemies"] = battle.LivingEnemies();
  if (battle.LivingEnemies() != state.range(0)) state.SkipWithError("the battle lost enemies");
  if (battle.Errors() > 0) state.SkipWithError("the battle logged errors");
}

void Battle(benchmark::State& state) { Measure(state, BenchBattle::Spread::AlongTheRoads); }
BENCHMARK(Battle)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The same, with every enemy on one stretch of road.
void BattleClumped(benchmark::State& state) { Measure(state, BenchBattle::Spread::OneStretch); }
BENCHMARK(BattleClumped)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keepward
