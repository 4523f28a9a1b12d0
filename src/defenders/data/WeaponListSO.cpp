/*
 * Answers weapon lookups by walking the catalogue, with one sorted copy kept beside it. Lookups
 * for the current run take the hero from the run's decisions. Weapon offers combine that hero's
 * weapons, the two weapons the player carries, and a chance per level supplied by the caller.
 */
#include "defenders/data/WeaponListSO.h"

#include <algorithm>

#include "core/util/CustomDebug.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "run/StartRunDecisions.h"

namespace keepward {
namespace {

// Falls back to Warrior when no run decisions exist, so the lookups still have a hero to filter
// by.
Hero RunHero() {
  const auto decisions = StartRunDecisions::Instance;
  return decisions ? decisions->GetHero() : Hero::Warrior;
}

}  // namespace

void WeaponListSO::CheckContent() const {
  // The heroes fall back on these when the run names no starting weapon.
  for (const std::string_view id : {"Sword_1", "Bow_1"}) {
    if (std::ranges::none_of(list, [&](const auto& weapon) { return weapon->weaponId == id; })) {
      throw Failure(fmt::format("the catalogue has no weapon '{}'", id));
    }
  }
}

Ref<WeaponSO> WeaponListSO::GetWeaponById(std::string_view weaponId) const {
  for (const Ref<WeaponSO>& weapon : list) {
    if (weapon->weaponId == weaponId) return weapon;
  }
  CustomDebug::Log("No weapon has the id {}", weaponId);
  return nullptr;
}

std::vector<Ref<WeaponSO>> WeaponListSO::GetHeroWeapons(Hero hero) const {
  std::vector<Ref<WeaponSO>> found;
  for (const Ref<WeaponSO>& weapon : list) {
    if (weapon->GetHero() == hero) found.push_back(weapon);
  }
  return found;
}

std::vector<Ref<WeaponSO>> WeaponListSO::GetWeaponsByLevelHero(Hero hero, int level) const {
  std::vector<Ref<WeaponSO>> found;
  for (const Ref<WeaponSO>& weapon : list) {
    if (weapon->GetHero() == hero && weapon->level == level) found.push_back(weapon);
  }
  return found;
}

std::vector<Ref<WeaponSO>> WeaponListSO::GetWeaponsByLevel(int level) const {
  return GetWeaponsByLevelHero(RunHero(), level);
}

int WeaponListSO::GetWeaponTypeMaxLevel(Ref<const WeaponSO> weapon) const {
  // Starting from the weapon's own level keeps the result from falling below it, even for a weapon
  // that the catalogue does not list.
  int highest = weapon->level;
  for (const Ref<WeaponSO>& each : list) {
    if (each->GetWeaponType() == weapon->GetWeaponType()) highest = std::max(highest, each->level);
  }
  return highest;
}

Ref<WeaponSO> WeaponListSO::GetNextLevelWeapon(Ref<WeaponSO> weapon) const {
  for (const Ref<WeaponSO>& each : list) {
    // The level must be exactly one higher: with levels 1, 2 and 4 of a kind, level 2 gets itself
    // back.
    if (each->GetWeaponType() == weapon->GetWeaponType() && each->level == weapon->level + 1) {
      return each;
    }
  }
  return weapon;
}

const std::vector<Ref<WeaponSO>>& WeaponListSO::GetWeaponListSorted() const {
  if (weaponListSorted.empty()) {
    weaponListSorted = list;
    // Stable, so weapons of equal kind and level keep their catalogue order.
    std::ranges::stable_sort(weaponListSorted, [](const auto& a, const auto& b) {
      if (a->GetWeaponType() != b->GetWeaponType()) return a->GetWeaponType() < b->GetWeaponType();
      return a->level < b->level;
    });
  }
  return weaponListSorted;
}

float WeaponListSO::GetLevelProb(int level, float p1, float p2, float p3, float p4) {
  switch (level) {
    case 1:
      return p1;
    case 2:
      return p2;
    case 3:
      return p3;
    case 4:
      return p4;
    // Levels outside 1 to 4 weigh nothing, yet such weapons stay among the options.
    default:
      return 0;
  }
}

std::pair<std::vector<ItemShop>, std::vector<float>> WeaponListSO::GetWeaponOptionWeights(
    float p1, float p2, float p3, float p4) const {
  // Both stay null without a player or a weapon manager, and then no weapon is left out as
  // carried.
  Ref<WeaponSO> main;
  Ref<WeaponSO> secondary;
  if (const auto player = FindWithTag("Player")) {
    if (const auto weapons = player->GetComponent<WeaponManager>()) {
      main = weapons->GetMainWeapon();
      secondary = weapons->GetSecondaryWeapon();
    }
  }
  std::pair<std::vector<ItemShop>, std::vector<float>> options;
  for (const Ref<WeaponSO>& weapon : GetHeroWeapons(RunHero())) {
    if (weapon == main || weapon == secondary) continue;
    // Both vectors grow together, so an option and its weight share an index. The weights are per
    // weapon and not normalised: with p1 at 0.6, two level 1 weapons weigh 0.6 each, 1.2 together.
    options.first.push_back({weapon, false, 0});
    options.second.push_back(GetLevelProb(weapon->level, p1, p2, p3, p4));
  }
  return options;
}

std::string WeaponListSO::GetFirstHeroWeaponFromList(
    const std::vector<std::string>& weaponIds) const {
  const Hero hero = RunHero();
  // The order of the ids decides, not that of the catalogue; unknown ids and other heroes' weapons
  // are passed over.
  for (const std::string& id : weaponIds) {
    const auto found =
        std::ranges::find_if(list, [&](const auto& weapon) { return weapon->weaponId == id; });
    if (found != list.end() && (*found)->GetHero() == hero) return id;
  }
  return {};
}

}  // namespace keepward
