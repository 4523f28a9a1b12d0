/*
 * Applies the definition of the run's hero to the stats, skin, portrait and feedbacks of this
 * object. Awake builds the map that GetHeroSO reads, so it has to come before the other steps.
 * Start prepares the hero and hands him a weapon, while LoadStateStart prepares him without one;
 * both then raise OnHeroChanged.
 */
#include "defenders/hero/HeroClassManager.h"

#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/HeroSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/hero/WeaponSkinChanger.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/ui/Image.h"
#include "menus/feedback/UnitEventsFeedbacks.h"
#include "run/StartRunDecisions.h"
#include "run/TrackCollectionables.h"

namespace keepward {

void HeroClassManager::Awake() {
  for (const Ref<HeroSO>& each : heros) _heroLevelStatsDict[each->GetHero()] = each;
}

// A second entry for a hero would silently replace the first in the map that Awake builds, so a
// list with duplicates is refused.
void HeroClassManager::CheckContent() const {
  std::vector<Hero> seen;
  for (const Ref<HeroSO>& each : heros) {
    if (std::ranges::find(seen, each->GetHero()) != seen.end()) {
      throw Failure(fmt::format("heros lists the {} twice", EnumName(each->GetHero())));
    }
    seen.push_back(each->GetHero());
  }
}

void HeroClassManager::Start() {
  // Comes before the weapon, since PrepareHero settles `_hero`, from which GrantInitialWeapon
  // picks the default. Listeners are told last and find both done.
  PrepareHero();
  GrantInitialWeapon();
  OnHeroChanged.Raise();
}

void HeroClassManager::LoadStateAwake() {
  if (const auto decisions = StartRunDecisions::Instance) _hero = decisions->GetHero();
  const auto heroSO = GetHeroSO();
  const auto stats = GetComponent<StatsSystem>();
  if (heroSO && stats) stats->ChangeBaseStats(heroSO);
}

void HeroClassManager::LoadStateStart() {
  PrepareHero();
  if (const auto skin = GetComponent<WeaponSkinChanger>()) skin->ApplySkinChanges();
  OnHeroChanged.Raise();
}

Ref<HeroSO> HeroClassManager::GetHeroSO() const {
  const auto found = _heroLevelStatsDict.find(_hero);
  return found == _heroLevelStatsDict.end() ? nullptr : found->second;
}

void HeroClassManager::ChangeHeroSkin(WeaponSkinChanger& skinChanger) const {
  if (const auto heroSO = GetHeroSO()) skinChanger.ChangeHero(_hero, *heroSO);
}

void HeroClassManager::PrepareHero() {
  if (const auto decisions = StartRunDecisions::Instance) _hero = decisions->GetHero();
  CustomDebug::Log("The hero of the run is the {}", EnumName(_hero));
  const auto heroSO = GetHeroSO();
  if (!heroSO) {
    // An empty list is accepted quietly, and the object keeps what it has. A filled list that
    // lacks the run's hero is reported.
    if (!heros.empty()) CustomDebug::LogBug("No definition for the {}", EnumName(_hero));
    return;
  }
  if (const auto skin = GetComponent<WeaponSkinChanger>()) ChangeHeroSkin(*skin);
  if (const auto stats = GetComponent<StatsSystem>()) {
    stats->ChangeBaseStats(heroSO);
    stats->UpdateStats();
  }
  if (_herosFaceImage) _herosFaceImage->SetSprite(heroSO->GetHeroFace());
  // The death chain decides for both: without it, neither chain is handed over.
  if (heroSO->OnDieFeedbacks) {
    if (const auto feedbacks = GetComponentInChildren<UnitEventsFeedbacks>()) {
      feedbacks->UpdateHeroSpecificFeedbacks(heroSO->OnDieFeedbacks, heroSO->OnHurtFeedbacks);
    }
  }
}

void HeroClassManager::GrantInitialWeapon() {
  const auto weapons = GetComponent<WeaponManager>();
  if (!weapons) return;
  Ref<WeaponSO> weapon;
  if (const auto decisions = StartRunDecisions::Instance) weapon = decisions->StartingWeapon;
  // Without a choice from the run, the Warrior gets "Sword_1" and any other hero "Bow_1".
  if (!weapon) {
    weapon = Content().Catalogue<WeaponListSO>()->GetWeaponById(_hero == Hero::Warrior ? "Sword_1"
                                                                                       : "Bow_1");
  }
  weapons->UpdateMainWeapon(weapon);
  // The weapon can still be none here, if the catalogue has no such id; nothing is marked as seen
  // then.
  if (const auto tracker = TrackCollectionables::Instance; tracker && weapon) {
    tracker->MarkAsSeen(CollectionablesType::Weapons, weapon->weaponId);
  }
}

}  // namespace keepward
