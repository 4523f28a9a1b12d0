/*
 * Plans which enemies a map meets in each wave and answers questions about that plan.
 * UpdateEnemiesLevel draws squads for every wave, collects their kinds, then adds an optional
 * boss, rich goblin and elite. GetSquadsWave and GetUniqueEnemiesWave read the result, so a plan
 * or a load must come before them. The draws are random, and SaveState keeps their outcome so that
 * LoadState can bring back the same enemies without drawing anew.
 */
#include "enemies/EnemyMapSelector.h"

#include <algorithm>

#include "core/saving/SaveUtils.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "enemies/data/SquadListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Random.h"
#include "engine/storage/SaveStore.h"
#include "run/MapCurses.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {
namespace {

// Lives as long as the program, so GetSquadsWave can hand out a reference to it for a wave that
// has no entry.
const std::vector<std::string> kNoSquads;

int CurrentMapN() { return RunManager::Instance ? RunManager::Instance->MapN : 1; }

std::string IdOrEmpty(const Ref<EnemyTypeSO>& type) { return type ? type->enemyId : std::string(); }

}  // namespace

const SquadListSO& EnemyMapSelector::Squads() const { return *Content().Catalogue<SquadListSO>(); }

void EnemyMapSelector::UpdateEnemiesLevel() {
  const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
  const int mapN = CurrentMapN();
  const auto map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  if (!map) throw Failure(fmt::format("no map of act {} number {} to plan enemies for", act, mapN));
  const MapsDB& row = map->GetMapsDB();
  totalWavesNumber = row.TotalWavesNumber;

  // Each wave's own squads: one up to wave 3, two up to wave 7, then three.
  levelSquadsPool.clear();
  for (int wave = 1; wave <= totalWavesNumber; ++wave) {
    // The integer division adds a squad at every fourth wave: wave 3 gives 0 + 1, wave 4 gives 1 +
    // 1 and wave 8 gives 2 + 1.
    levelSquadsPool[wave] = ChooseSquadsWave(wave / 4 + 1, mapN, wave, nullptr);
    CustomDebug::Log("Wave {} plans its own squads {}", wave,
                     fmt::join(levelSquadsPool[wave], ", "));
  }
  levelEnemies.clear();
  for (const auto& [wave, squads] : levelSquadsPool) {
    for (const auto& kind : Squads().GetUniqueEnemiesSquadList(squads)) {
      if (!std::ranges::count(levelEnemies, kind)) levelEnemies.push_back(kind);
    }
  }
  // And two more of kinds already met, so that the map does not bring in more kinds.
  for (int wave = 1; wave <= totalWavesNumber; ++wave) {
    // This needs the first pass to be over for all waves: levelEnemies is complete by now, so a
    // wave may also draw squads of kinds met in another wave.
    const auto more = ChooseSquadsWave(2, mapN, wave, &levelEnemies);
    levelSquadsPool[wave].insert(levelSquadsPool[wave].end(), more.begin(), more.end());
    CustomDebug::Log("Wave {} may draw {}", wave, fmt::join(levelSquadsPool[wave], ", "));
  }

  // The boss, the goblin and the elite join only after both passes, so they do not widen the
  // choice of squads.
  bossSpawn = DrawBoss(row.HasBoss);
  if (bossSpawn) {
    levelEnemies.push_back(bossSpawn);
    CustomDebug::Log("The map's boss is {}", bossSpawn->enemyId);
  }
  richGoblinSpawn = DrawRichGoblin();
  if (richGoblinSpawn) {
    levelEnemies.push_back(richGoblinSpawn);
    // Never in the last wave.
    richGoblinSpawnWave = Random::Range(1, totalWavesNumber);
    CustomDebug::Log("A rich goblin comes in wave {}", richGoblinSpawnWave);
  }
  eliteSpawn = DrawElite();
  if (eliteSpawn) {
    levelEnemies.push_back(eliteSpawn);
    CustomDebug::Log("The map's elite is {}", eliteSpawn->enemyId);
  }
  // Easier kinds come first. The id breaks ties, so the order does not hang on the order of the
  // draws.
  std::ranges::sort(levelEnemies, [](const Ref<EnemyTypeSO>& a, const Ref<EnemyTypeSO>& b) {
    if (a->EnemyDifficulty() != b->EnemyDifficulty()) {
      return a->EnemyDifficulty() < b->EnemyDifficulty();
    }
    return a->enemyId < b->enemyId;
  });
}

std::vector<std::string> EnemyMapSelector::ChooseSquadsWave(
    int nSquads, int mapNumber, int waveNumber,
    const std::vector<Ref<EnemyTypeSO>>* enemyPool) const {
  const std::vector<std::string> candidates =
      enemyPool ? Squads().GetSquadListMapWaveEnemyPool(mapNumber, waveNumber, *enemyPool)
                : Squads().GetSquadListMapWave(mapNumber, waveNumber);
  // A wave with fewer candidates than asked for gets them all: three asked of two gives two, and
  // of none an empty list.
  const int n = std::min(nSquads, static_cast<int>(candidates.size()));
  return UtilsClass::DrawValuesWithoutReplacement(candidates, n);
}

Ref<EnemyTypeSO> EnemyMapSelector::DrawBoss(bool hasBossMap) const {
  return hasBossMap ? Content().Catalogue<EnemyTypeListSO>()->GetMapBoss(CurrentMapN()) : nullptr;
}

Ref<EnemyTypeSO> EnemyMapSelector::DrawRichGoblin() const {
  if (Random::Value() > richGoblinAppearProb) return nullptr;
  return Content().Catalogue<EnemyTypeListSO>()->GetEnemyTypeSOById("RichGoblin");
}

Ref<EnemyTypeSO> EnemyMapSelector::DrawElite() const {
  const auto curses = GetComponent<MapCurses>();
  if (!curses || !(curses->GetMapCurseValue(DifficultyItem::ExtraElite) > 0)) return nullptr;
  const auto elites = Content().Catalogue<EnemyTypeListSO>()->GetElitesPool();
  // An empty pool must end here, since there would be no index to draw.
  if (elites.empty()) {
    CustomDebug::Log("The map is cursed with an elite, but no enemy is one");
    return nullptr;
  }
  return elites[Random::Range(0, static_cast<int>(elites.size()))];
}

const std::vector<std::string>& EnemyMapSelector::GetSquadsWave(int waveN) const {
  const auto found = levelSquadsPool.find(waveN);
  return found == levelSquadsPool.end() ? kNoSquads : found->second;
}

std::vector<Ref<EnemyTypeSO>> EnemyMapSelector::GetEnemyTypesMap() const {
  for (const auto& kind : levelEnemies) CustomDebug::Log("The map meets {}", kind->enemyId);
  return levelEnemies;
}

std::vector<Ref<EnemyTypeSO>> EnemyMapSelector::GetUniqueEnemiesWave(int waveN) const {
  std::vector<Ref<EnemyTypeSO>> kinds;
  // Skips null and kinds already listed, so a kind that comes both in a squad and as the elite
  // stands once, at its first place.
  const auto add = [&kinds](const Ref<EnemyTypeSO>& kind) {
    if (kind && !std::ranges::count(kinds, kind)) kinds.push_back(kind);
  };
  // Planning stores an entry for each wave, even an empty one, so the size is the number of waves.
  // This also holds after a load, which does not restore totalWavesNumber.
  const int waves = static_cast<int>(levelSquadsPool.size());
  if (richGoblinSpawn && waveN == richGoblinSpawnWave) add(richGoblinSpawn);
  for (const auto& kind : Squads().GetUniqueEnemiesSquadList(GetSquadsWave(waveN))) add(kind);
  if (bossSpawn && waveN == waves) add(bossSpawn);
  // The same waves as the composition gives them.
  int eliteWave = waves;
  // With ten waves, map 5 has the boss of map 3 in wave 9 and the elite in wave 8. Map 3 has its
  // elite in wave 9, and the other maps have it in wave 10.
  if (CurrentMapN() == 5) {
    if (waveN == waves - 1) add(Content().Catalogue<EnemyTypeListSO>()->GetMapBoss(3));
    eliteWave = waves - 2;
  } else if (CurrentMapN() == 3) {
    eliteWave = waves - 1;
  }
  if (eliteSpawn && waveN == eliteWave) add(eliteSpawn);
  return kinds;
}

// Kinds are stored by their ids, and the suffixes must match those in LoadState.
void EnemyMapSelector::SaveState(const std::string& id) {
  SaveStore::Save(id + "_levelSquadsPool", levelSquadsPool);
  SaveStore::Save(id + "_levelEnemies", SaveUtils::SerializeEnemyList(levelEnemies));
  SaveStore::Save(id + "_levelBoss", IdOrEmpty(bossSpawn));
  SaveStore::Save(id + "_levelElite", IdOrEmpty(eliteSpawn));
  SaveStore::Save(id + "_levelRichGoblin", IdOrEmpty(richGoblinSpawn));
  SaveStore::Save(id + "_levelRichGoblinWaveN", richGoblinSpawnWave);
}

void EnemyMapSelector::LoadState(const std::string& id) {
  const auto& enemies = *Content().Catalogue<EnemyTypeListSO>();
  levelSquadsPool = SaveStore::Load(id + "_levelSquadsPool", decltype(levelSquadsPool)());
  levelEnemies = SaveUtils::DeSerializeEnemyList(
      SaveStore::Load(id + "_levelEnemies", std::vector<std::string>()));
  for (const auto& kind : levelEnemies) CustomDebug::Log("Restored the map's {}", kind->enemyId);
  const auto restore = [&](std::string_view suffix, Ref<EnemyTypeSO>& kind) {
    const auto enemyId = SaveStore::Load(id + std::string(suffix), std::string());
    // SaveState writes an empty id for none, and the default for a missing entry is empty too, so
    // neither is looked up.
    if (!enemyId.empty()) kind = enemies.GetEnemyTypeSOById(enemyId);
  };
  restore("_levelBoss", bossSpawn);
  restore("_levelElite", eliteSpawn);
  restore("_levelRichGoblin", richGoblinSpawn);
  richGoblinSpawnWave = SaveStore::Load(id + "_levelRichGoblinWaveN", 0);
}

}  // namespace keepward
