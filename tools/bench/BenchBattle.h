#pragma once

// The battle that the benchmarks of the simulation and of drawing share.
//
// How to use it: make one at the start of a benchmark and step it in the timed loop.
//
//     void Battle(benchmark::State& state) {
//       BenchBattle battle(state.range(0), BenchBattle::Spread::AlongTheRoads);
//       for (auto _ : state) {
//         battle.RunFrame();
//         state.PauseTiming();
//         battle.Sustain();
//         state.ResumeTiming();
//       }
//     }
//
// The constructor makes the world itself (the game's own content, a fresh data folder that it
// removes again, seed 2), so nothing else may hold a world meanwhile; an `OffscreenView` made after
// it draws the battle, with the camera over the hero, at the screen size set before it is made.
// Building the battle takes a few seconds of the clock.

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace keepward {

class EnemyAI;
class EnemyTypeSO;

/// The last and largest map of the campaign, entered through the loading screen as the game enters
/// it, with a tower standing on 12 of its plots (three of each type, each upgraded to the top of
/// another branch), the hero standing on a road among the enemies, the huts' men fighting beside
/// him, and `enemies` living enemies of the later maps' kinds walking to the castle. The waves are
/// stopped, so that the count stays as asked: `Sustain` replaces whoever died or came near the
/// castle, and keeps the hero and the castle standing.
class BenchBattle {
 public:
  enum class Spread {
    /// Anywhere on any road, from its start to near the castle.
    AlongTheRoads,
    /// All on one short stretch of the longest road, in the middle of its length.
    OneStretch
  };

  static constexpr float kFrame = 1.0f / 60;
  static constexpr int kTowers = 12;

  BenchBattle(int enemies, Spread spread);
  ~BenchBattle();
  BenchBattle(const BenchBattle&) = delete;
  BenchBattle& operator=(const BenchBattle&) = delete;

  /// One frame of the game, 1/60 s long.
  void RunFrame();
  /// Puts the battle back as it was built: a new enemy for each one that died or walked out of its
  /// stretch, and the hero and the castle healed. Cheap, but it is no part of a frame.
  void Sustain();

  World& GetWorld() { return *world; }
  /// The errors logged since the world began; a sound battle logs none.
  int Errors() const { return errors; }
  /// The enemies as they stand now; all of them are alive after `Sustain`.
  int LivingEnemies() const;
  Ref<SceneObject> Hero() const { return hero; }

 private:
  /// Where on a road an enemy may be put, as a length from the road's start.
  struct Stretch {
    int road = 0;
    float from = 0;
    float to = 0;
  };
  struct Fighter {
    Ref<EnemyAI> unit;
    Ref<EnemyTypeSO> kind;
    /// The index of its first waypoint beyond its stretch: it is replaced once it walks past.
    int lastWaypoint = 0;
  };

  void EnterScene();
  void BuildTowers();
  void PlaceHero();
  Fighter Spawn(Ref<EnemyTypeSO> kind);
  Stretch Where(Spread spread) const;

  std::filesystem::path dataDir;
  std::optional<World> world;
  Spread spread;
  std::vector<std::vector<Vec2>> roads;
  std::vector<Ref<EnemyTypeSO>> kinds;
  std::vector<Fighter> fighters;
  Ref<SceneObject> hero;
  Ref<SceneObject> castle;
  Object listener;
  int errors = 0;
};

}  // namespace keepward
