#pragma once

#include "core/contracts/ISaveableId.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class EnemyTypeSO;
class SquadListSO;

/// The enemy plan of one map option, drawn each time its map is generated: the squads that each
/// wave may use, the kinds of enemy met on the map, its boss, an elite under the ExtraElite curse,
/// and now and then a rich goblin with the wave it comes in. The waves draw from it, the enemy
/// pool makes its kinds ready, and the previews show it. It is saved with its option.
class EnemyMapSelector final : public Component, public ISaveableId {
 public:
  /// Draws the whole plan for the run's current map.
  void UpdateEnemiesLevel();
  /// Up to `nSquads` different squads of that wave, only of the pool's kinds when one is given.
  std::vector<std::string> ChooseSquadsWave(int nSquads, int mapNumber, int waveNumber,
                                            const std::vector<Ref<EnemyTypeSO>>* enemyPool) const;
  Ref<EnemyTypeSO> DrawBoss(bool hasBossMap) const;
  Ref<EnemyTypeSO> DrawRichGoblin() const;
  Ref<EnemyTypeSO> DrawElite() const;

  /// Counted from 1; empty for a wave that the plan lacks.
  const std::vector<std::string>& GetSquadsWave(int waveN) const;
  /// The kinds met on the map, easiest first.
  std::vector<Ref<EnemyTypeSO>> GetEnemyTypesMap() const;
  /// The kinds of one wave, with the rich goblin, bosses and elite of that wave, for the previews.
  std::vector<Ref<EnemyTypeSO>> GetUniqueEnemiesWave(int waveN) const;
  Ref<EnemyTypeSO> GetBossMap() const { return bossSpawn; }
  Ref<EnemyTypeSO> GetEliteMap() const { return eliteSpawn; }
  Ref<EnemyTypeSO> GetRichGoblinMap() const { return richGoblinSpawn; }
  int GetRichGoblinWave() const { return richGoblinSpawnWave; }

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

  /// For each wave, counted from 1, the squads it may draw; a squad may be listed twice.
  OrderedMap<int, std::vector<std::string>> levelSquadsPool;
  std::vector<Ref<EnemyTypeSO>> levelEnemies;
  Ref<EnemyTypeSO> bossSpawn;
  Ref<EnemyTypeSO> eliteSpawn;
  Ref<EnemyTypeSO> richGoblinSpawn;
  /// Counted from 1; it only counts when there is a rich goblin.
  int richGoblinSpawnWave = 0;
  float richGoblinAppearProb = 0.2f;
  int totalWavesNumber = 0;

 private:
  const SquadListSO& Squads() const;

  DESIGNER_FIELDS(EnemyMapSelector, richGoblinAppearProb)
};

}  // namespace keepward
