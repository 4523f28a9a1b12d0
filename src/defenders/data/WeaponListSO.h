#pragma once

#include "core/contracts/ItemShop.h"
#include "defenders/data/WeaponSO.h"

namespace keepward {

/// The catalogue of weapons, of every hero and level, and the lookups of the screens that offer
/// them. Every lookup walks the catalogue in its order.
class WeaponListSO final : public Definition {
 public:
  /// The first with that id, or nothing (with a log line).
  Ref<WeaponSO> GetWeaponById(std::string_view weaponId) const;
  std::vector<Ref<WeaponSO>> GetHeroWeapons(Hero hero) const;
  std::vector<Ref<WeaponSO>> GetWeaponsByLevelHero(Hero hero, int level) const;
  /// Those of the run's hero.
  std::vector<Ref<WeaponSO>> GetWeaponsByLevel(int level) const;
  /// The highest level of the weapon's kind, the weapon's own included.
  int GetWeaponTypeMaxLevel(Ref<const WeaponSO> weapon) const;
  /// The first of the same kind one level higher, or the weapon itself.
  Ref<WeaponSO> GetNextLevelWeapon(Ref<WeaponSO> weapon) const;
  /// By kind, then by level; sorted once.
  const std::vector<Ref<WeaponSO>>& GetWeaponListSorted() const;
  static float GetLevelProb(int level, float p1, float p2, float p3, float p4);
  /// The run hero's weapons but the two it carries, as items not yet bought, and the chance of
  /// each one's level.
  std::pair<std::vector<ItemShop>, std::vector<float>> GetWeaponOptionWeights(float p1, float p2,
                                                                              float p3,
                                                                              float p4) const;
  /// The first id of a weapon of the run's hero, or empty.
  std::string GetFirstHeroWeaponFromList(const std::vector<std::string>& weaponIds) const;

  std::vector<Ref<WeaponSO>> list;

 private:
  void CheckContent() const override;

  mutable std::vector<Ref<WeaponSO>> weaponListSorted;

  DESIGNER_FIELDS(WeaponListSO, list)
};

}  // namespace keepward
