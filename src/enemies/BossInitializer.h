#pragma once

#include <vector>

#include "core/stats/IStatsModifier.h"
#include "core/types/Hero.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace keepward {

class Animator;
class SkillSO;
class StatsSystem;
class WeaponSO;

/// Puts a boss's skills in its skill slots, the i-th in the i-th slot in the order of the
/// hierarchy, and has the unit's skill store cast them. A slot left over stays empty; a skill
/// without a slot is left out.
void GrantBossSkills(SceneObject& unit, const std::vector<Ref<SkillSO>>& skills);

/// Equips the rival hero, a boss, as it starts: the skills that the boss manager gave the boss of
/// its map, and on map 3 the rival's class and weapon. The weapon brings its increments (speed
/// damped), its look, its attack and its sound; with a weapon the rival also shrugs off most of
/// each status effect. This is the unit's modifier for those stats.
class BossInitializer final : public Component, public IStatsModifier {
 public:
  void GrantSkills();
  void GetBossHero();
  void GrantWeapon();
  void AddWeaponSkin(const WeaponSO& weapon);
  void UpdateAnimator();
  void OverrideWeaponSounds();
  void UpdateProjectile();

  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat stat) const override;
  /// How much of the weapon's increment the rival gets: 0.15 of its speed, 0.5 of its attack speed
  /// (0.25 for a Warrior), all of anything else.
  float GetBossStatAdditiveMod(Stat stat) const;

  Ref<WeaponSO> GetMainWeapon() const { return _mainWeapon; }
  Hero GetHero() const { return _bossHero; }

  /// The map whose boss this unit is.
  int _mapN = 3;
  /// The unit's own attacks for each kind of weapon, each named after its kind: a hero's
  /// animations would not let an enemy die or cast.
  std::vector<Ref<AnimatorController>> _weaponAnimators;

 private:
  void Awake() override;
  void Start() override;

  Ref<WeaponSO> _mainWeapon;
  Hero _bossHero = Hero::Warrior;
  Ref<Animator> _myAnimator;
  Ref<StatsSystem> _stats;

  DESIGNER_FIELDS(BossInitializer, _mapN, _weaponAnimators)
};

/// Equips the final boss as it starts with the two skills drawn for the run, or, inside the
/// editor, with the designers' own when they ask for them. It shrugs off most of each status
/// effect.
class LichKingInitializer final : public Component, public IStatsModifier {
 public:
  void GrantSkills();

  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat) const override { return 0; }

  std::vector<Ref<SkillSO>> _forceSkills;
  bool _shouldOverrideSkills = false;

 private:
  void Start() override;

  DESIGNER_FIELDS(LichKingInitializer, _forceSkills, _shouldOverrideSkills)
};

}  // namespace keepward
