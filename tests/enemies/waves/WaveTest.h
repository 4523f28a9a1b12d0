#pragma once

#include "core/master_data/DataContainer.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/EnemyTest.h"
#include "enemies/WaveManager.h"
#include "enemies/data/SquadListSO.h"
#include "run/MapCurses.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {

/// A level of the first act on a map whose paths the test lays, with the game's enemies, its own
/// squads and a wave manager whose indicator has the children that the waves switch.
class WaveTest : public EnemyTest {
 protected:
  struct Group {
    std::string enemy;
    int quantity = 1;
    float spawnTime = 0.5f;
    float waitTime = 1;
  };

  /// Allowed in the waves named, such as "Map1_2".
  static SquadDB Squad(std::string id, std::vector<Group> groups, float difficulty,
                       const std::vector<std::string>& waves = {}) {
    SquadDB squad{.SquadId = std::move(id), .Difficulty = difficulty};
    const auto set = [&](size_t n, std::string& enemy, int& quantity, float& spawn, float& wait) {
      if (n >= groups.size()) return;
      enemy = groups[n].enemy;
      quantity = groups[n].quantity;
      spawn = groups[n].spawnTime;
      wait = groups[n].waitTime;
    };
    set(0, squad.Enemy1Id, squad.Enemy1Qty, squad.Enemy1SpawnTime, squad.Enemy1WaitTime);
    set(1, squad.Enemy2Id, squad.Enemy2Qty, squad.Enemy2SpawnTime, squad.Enemy2WaitTime);
    set(2, squad.Enemy3Id, squad.Enemy3Qty, squad.Enemy3SpawnTime, squad.Enemy3WaitTime);
    ForEachField<SquadDB>([&](std::string_view column, auto member) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(squad.*member)>, bool>) {
        squad.*member = std::ranges::count(waves, column) > 0;
      }
    });
    return squad;
  }

  /// Before the catalogue is first asked.
  static void UseSquads(std::vector<SquadDB> squads) {
    const_cast<DataContainer&>(DataContainer::Get()).squadData = std::move(squads);
  }
  static const SquadListSO& Squads() { return *Content().Catalogue<SquadListSO>(); }

  static MapsDB& Row(int act, int mapN) {
    const auto map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
    return const_cast<MapsDB&>(map->GetMapsDB());
  }

  /// Waypoints from the map's left border to its right, `n` of them, at height `y`.
  static WaypointPath Lane(int n, float y) {
    WaypointPath lane;
    for (int i = 0; i < n; ++i) lane.emplace_back(-12.0f + 24.0f * i / std::max(1, n - 1), y);
    return lane;
  }

  /// The run stands on that map, whose option has these paths, each from its spawn point on.
  void MakeRun(int mapN, const std::vector<WaypointPath>& paths, int act = 1) {
    option = Make("extends: maps/MapOption");
    if (!RunManager::Instance) Make("components: {RunManager: , DifficultyManager: }");
    const auto run = RunManager::Instance;
    run->maps = {option};
    run->chosenMapIdx = 0;
    run->Act = act;
    run->MapN = mapN;
    const MapsDB& row = Row(act, mapN);
    const auto generator = Generator();
    generator->mapWidth = row.MapWidth;
    generator->mapHeight = row.MapHeight;
    generator->endX = row.MapWidth - 1;
    generator->endY = row.MapHeight / 2;
    // It keeps them from the castle outwards.
    std::vector<WaypointPath> stored;
    for (const auto& path : paths) stored.emplace_back(path.rbegin(), path.rend());
    generator->wayPointsPathsList = stored;
  }

  Ref<WaveManager> MakeWaves(float spawnOffset = 0.2f) {
    return Make(fmt::format(R"(
components: {{WaveManager: {{spawnOffset: {}}}}}
children:
  nextWavePositionIndicator:
    children:
      Circle: {{}}
      CircleBoss: {{active: false}}
      WaveTimerUI: {{}}
)",
                            spawnOffset))
        ->GetComponent<WaveManager>();
  }

  Ref<ProceduralMapsGenerator> Generator() const {
    return option->GetComponent<ProceduralMapsGenerator>();
  }
  Ref<EnemyMapSelector> Plan() const { return option->GetComponent<EnemyMapSelector>(); }

  /// The kind of each entry of a queue.
  static std::vector<std::string> Kinds(const SpawnQueue& queue) {
    std::vector<std::string> kinds;
    for (const keepward::Spawn& spawn : queue) kinds.push_back(spawn.enemy->enemyId);
    return kinds;
  }
  static std::vector<float> Waits(const SpawnQueue& queue) {
    std::vector<float> waits;
    for (const keepward::Spawn& spawn : queue) waits.push_back(spawn.timeAfterSpawn);
    return waits;
  }

  Ref<SceneObject> option;
};

}  // namespace keepward
