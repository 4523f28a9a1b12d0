/*
 * Builds a candidate list from the map number, draws one reward per map option from it, and keeps
 * the result in two arrays that are saved as ids. The candidates come from the content catalogues,
 * narrowed by what the hero found under the "Player" tag carries or may take. DrawRewards and
 * LoadRewards both size their result to _nMaps, so an index into either array is the index of a
 * map option. Awake must run first, since it publishes the instance and clamps _nMaps.
 */
#include "battle_ui/choices/MapRewardsManager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

constexpr const char* kRewardsKey = "mapRewards";
constexpr const char* kRewards2Key = "mapRewards2";

// Empty entries have no id and are left out. DrawRewards pads at the end, so the ids of a short
// draw keep their positions when LoadRewards reads them back.
std::vector<std::string> IdsOf(const MapRewardsManager::Rewards& rewards) {
  std::vector<std::string> ids;
  for (const auto& reward : rewards) {
    if (reward) ids.push_back(reward->GetId());
  }
  return ids;
}

}  // namespace

void MapRewardsManager::Awake() {
  Instance = this;
  // The count comes from the designer, and a negative one would turn into a huge unsigned size in
  // the assign calls below.
  _nMaps = std::max(_nMaps, 0);
  _mapRewards.assign(_nMaps, nullptr);
  _mapRewards2.assign(_nMaps, nullptr);
}

void MapRewardsManager::DrawMapRewards(int mapN) {
  std::vector<Ref<IDisplayable>> candidates;
  // The weapon cases rely on this default, and only the relic cases change it.
  DropType dropType = DropType::Weapon;
  switch (mapN) {
    case 3:
      candidates = GeListRelics(Rarity::Legendary);
      dropType = DropType::Relic;
      break;
    case 4:
      candidates = GeListWeapons(3);
      break;
    case 5:
      candidates = GeListRelics(Rarity::Epic);
      dropType = DropType::Relic;
      break;
    // Every map number other than 3, 4 and 5 draws from the level 2 weapons.
    default:
      candidates = GeListWeapons(2);
      break;
  }
  _mapRewards = DrawRewards(candidates, dropType);
  // The first draw may repeat an item, so the candidates shrink by its distinct items: A, A, B out
  // of ten leaves eight. For other maps _mapRewards2 keeps what it held.
  if (mapN == 5) {
    // A second reward is never one of the first ones, though two options may share one.
    std::erase_if(candidates, [this](const Ref<IDisplayable>& candidate) {
      return std::ranges::find(_mapRewards, candidate) != _mapRewards.end();
    });
    _mapRewards2 = DrawRewards(candidates, dropType);
  }
  CustomDebug::Log("Map rewards drawn for map {}: {}", mapN, fmt::join(IdsOf(_mapRewards), ", "));
}

MapRewardsManager::Rewards MapRewardsManager::DrawRewards(
    const std::vector<Ref<IDisplayable>>& candidates, DropType dropType) const {
  Rewards drawn =
      UtilsClass::DrawDropTypesWeights(candidates, _nMaps, dropType, w_aid_multiplier, true);
  if (static_cast<int>(drawn.size()) < _nMaps) {
    CustomDebug::Log("Only {} map rewards could be drawn for {} options", drawn.size(), _nMaps);
  }
  // Restores one entry per option: with _nMaps at 3 and two items drawn, the third entry becomes
  // null.
  drawn.resize(_nMaps);
  return drawn;
}

std::vector<Ref<IDisplayable>> MapRewardsManager::GeListWeapons(int level) {
  Ref<WeaponSO> mainWeapon;
  Ref<WeaponSO> secondaryWeapon;
  if (const Ref<SceneObject> hero = FindWithTag("Player")) {
    if (const auto weapons = hero->GetComponent<WeaponManager>()) {
      mainWeapon = weapons->GetMainWeapon();
      secondaryWeapon = weapons->GetSecondaryWeapon();
    }
  }
  std::vector<Ref<IDisplayable>> candidates;
  for (const Ref<WeaponSO>& weapon :
       Content().Catalogue<WeaponListSO>()->GetWeaponsByLevel(level)) {
    // Without a hero or his weapon manager both references stay null, and no weapon of the level
    // is left out.
    if (weapon != mainWeapon && weapon != secondaryWeapon) candidates.push_back(weapon);
  }
  return candidates;
}

std::vector<Ref<IDisplayable>> MapRewardsManager::GeListRelics(Rarity rarity) {
  Ref<RelicsCollection> relics;
  if (const Ref<SceneObject> hero = FindWithTag("Player")) {
    relics = hero->GetComponent<RelicsCollection>();
  }
  std::vector<Ref<IDisplayable>> candidates;
  // Only the collection can tell which relics may still be taken, so without one the list is
  // empty, whereas GeListWeapons then excludes nothing.
  if (!relics) return candidates;
  for (const Ref<RelicSO>& relic : Content().Catalogue<RelicsListSO>()->GetRelicsByRarity(rarity)) {
    if (relics->CanAddToCollection(relic)) candidates.push_back(relic);
  }
  return candidates;
}

// The order of the lookups matters if two catalogues share an id, as the earlier one wins.
Ref<IDisplayable> MapRewardsManager::GetDisplayableById(const std::string& id) {
  if (Ref<IDisplayable> weapon = Content().Catalogue<WeaponListSO>()->GetWeaponById(id)) {
    return weapon;
  }
  if (Ref<IDisplayable> trait = Content().Catalogue<TraitsListSO>()->GetTraitById(id)) return trait;
  if (Ref<IDisplayable> relic = Content().Catalogue<RelicsListSO>()->GetRelicSOById(id)) {
    return relic;
  }
  return Content().Catalogue<SkillUpgradesListSO>()->GetSkillUpgrade(id);
}

void MapRewardsManager::SaveState() {
  SaveStore::Save(kRewardsKey, IdsOf(_mapRewards));
  SaveStore::Save(kRewards2Key, IdsOf(_mapRewards2));
}

void MapRewardsManager::LoadStateAwake() {
  LoadRewards(kRewardsKey, _mapRewards);
  LoadRewards(kRewards2Key, _mapRewards2);
}

void MapRewardsManager::LoadRewards(const std::string& key, Rewards& rewards) const {
  // Emptied first, so that a shorter saved list leaves empty entries and not rewards from before
  // the load.
  rewards.assign(_nMaps, nullptr);
  const auto ids = SaveStore::Load<std::vector<std::string>>(key);
  // Bounded by both sizes: four saved ids with _nMaps at 3 fill three entries, and the fourth is
  // ignored.
  for (size_t i = 0; i < ids.size() && i < rewards.size(); ++i) {
    rewards[i] = GetDisplayableById(ids[i]);
  }
}

}  // namespace keepward
