/*
 * Hands two bosses their equipment once, as they start, by pulling it from the boss manager. Both
 * pass their skills through one shared function, which fills the slots before it calls on the
 * skill store. The rival then settles its class and its weapon, and only after that its stats,
 * look, attack and sound, because its stat modifiers depend on class and weapon. Without a boss
 * manager both go through the same steps with no skills, and the rival is a Warrior without a
 * weapon.
 */
#include "enemies/BossInitializer.h"

#include "abilities/EnemySkillsStore.h"
#include "abilities/SkillManager.h"
#include "abilities/data/SkillSO.h"
#include "core/combat/AnimatorParameters.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/WeaponSO.h"
#include "enemies/BossManager.h"
#include "enemies/EnemyAttack.h"
#include "enemies/attacks/ShowAttackTrajectory.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/scene/World.h"
#include "menus/feedback/UnitEventsFeedbacks.h"

namespace keepward {
namespace {

constexpr float kResistance = 80;

bool IsResistance(Stat stat) {
  return stat == Stat::PoisonResistance || stat == Stat::BreakResistance ||
         stat == Stat::BurnResistance || stat == Stat::FreezeResistance;
}

// "Enemies/Rival/Sword" gives "Sword"; a name without a slash comes back whole. The result is a
// view into the caller's string and must not outlive it.
std::string_view FileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// The length of what its "Attack" state plays, which the attack speed stretches to one blow.
float AttackClipLength(const AnimatorController& controller) {
  const StateMachine& machine = controller.Machine();
  const int attack = machine.FindState("Attack");
  if (attack < 0 || !machine.states[attack].clip) {
    CustomDebug::LogBug("{} has no attack to play", controller.AssetName());
    // With a length of 1 the animator's speed parameter is simply the attack speed.
    return 1;
  }
  return machine.states[attack].clip->Length();
}

}  // namespace

void GrantBossSkills(SceneObject& unit, const std::vector<Ref<SkillSO>>& skills) {
  const auto slots = unit.GetComponentsInChildren<SkillManager>();
  for (size_t i = 0; i < skills.size(); ++i) {
    if (i >= slots.size()) {
      // The loop goes on instead of stopping, so that each skill without a slot is named in the
      // log.
      CustomDebug::Log("{} has no slot left for {}", unit.Name(), skills[i]->skillId);
      continue;
    }
    slots[i]->SetUpSkill(skills[i]);
  }
  if (const auto store = unit.GetComponent<EnemySkillsStore>()) {
    // Called even for an empty list, and after the slots are filled, so that the store finds them
    // in their final state.
    store->GrantSkills();
  } else if (!skills.empty()) {
    CustomDebug::LogBug("{} has skills but no skill store to cast them", unit.Name());
  }
}

// The rival hero

void BossInitializer::Awake() {
  _myAnimator = GetComponentInChildren<Animator>();
  _stats = GetComponent<StatsSystem>();
}

// The class has to be known before the weapon is granted: granting updates the stats, and the
// share of the weapon's attack speed depends on the class. The cast speed comes last, when the
// weapon may already have put another controller on the animator.
void BossInitializer::Start() {
  GrantSkills();
  GetBossHero();
  GrantWeapon();
  if (_myAnimator) _myAnimator->SetFloat("CastSkill1Multi", 0.75f);
}

void BossInitializer::GrantSkills() {
  const auto bosses = BossManager::Instance;
  GrantBossSkills(Owner(), bosses ? bosses->GetBossSkills(_mapN) : std::vector<Ref<SkillSO>>{});
}

void BossInitializer::GetBossHero() {
  const auto bosses = BossManager::Instance;
  _bossHero = bosses && _mapN == 3 ? bosses->_m3Hero : Hero::Warrior;
}

void BossInitializer::GrantWeapon() {
  const auto bosses = BossManager::Instance;
  _mainWeapon = bosses && _mapN == 3 ? bosses->_m3Weapon : nullptr;
  // The weapon is already set here, since the modifiers below return 0 without one; UpdateAnimator
  // later reads the attack speed that results.
  if (_stats) _stats->UpdateStats();
  if (!_mainWeapon) {
    CustomDebug::Log("{} fights with its own arms", Owner().Name());
    return;
  }
  CustomDebug::Log("{} takes up {}", Owner().Name(), _mainWeapon->weaponId);
  AddWeaponSkin(*_mainWeapon);
  UpdateAnimator();
  OverrideWeaponSounds();
  UpdateProjectile();
}

void BossInitializer::AddWeaponSkin(const WeaponSO& weapon) {
  const auto view = GetComponentInChildren<SkeletonView>();
  if (!view) return;
  const std::string_view kind = EnumName(weapon.GetWeaponType());
  Skin skin{.name = "CustomCharacter"};
  // The unit's own skin and the weapon's are joined into one, because the view is given a single
  // skin. If the weapon's is not found, the boss still keeps its own look.
  if (const Skin* own = view->FindSkin(view->InitialSkin())) skin.Add(*own);
  if (const Skin* held = view->FindSkin(kind)) {
    skin.Add(*held);
  } else {
    CustomDebug::LogBug("{} has no skin for a {}", Owner().Name(), kind);
  }
  view->SetSkin(skin);
}

// Needs a weapon, which GrantWeapon has checked before the call. A weapon that asks for no
// override leaves the unit's own controller in place.
void BossInitializer::UpdateAnimator() {
  if (!_mainWeapon->animatorOverride || !_myAnimator) return;
  const std::string_view kind = EnumName(_mainWeapon->GetWeaponType());
  for (const auto& controller : _weaponAnimators) {
    if (FileName(controller->AssetName()) != kind) continue;
    _myAnimator->SetController(controller);
    // With a clip of 0.8 s and an attack speed of 1.5 the parameter is 1.2, and the clip then
    // takes 0.8 / 1.2 = 0.67 s, the time of one blow at 1.5 blows per second.
    const float length = AttackClipLength(*controller);
    _myAnimator->SetFloat(AnimatorParameters::kAttackSpeed,
                          length * (_stats ? _stats->GetStat(Stat::AttackSpeed) : 1));
    return;
  }
  CustomDebug::LogBug("{} has no attacks for a {}", Owner().Name(), kind);
}

void BossInitializer::OverrideWeaponSounds() {
  if (const auto sounds = GetComponentInChildren<UnitEventsFeedbacks>()) {
    sounds->UpdateWeaponOnHitFeedback(_mainWeapon->onHitFeedbacks);
  }
}

// A weapon without a projectile leaves the attack and its trajectory as they were.
void BossInitializer::UpdateProjectile() {
  if (!_mainWeapon->GetProjectile()) return;
  if (const auto attack = GetComponent<EnemyAttack>()) {
    attack->UpdateProjectile(_mainWeapon->GetProjectile(), _mainWeapon->GetProjectileSpawnPos(), 0);
  }
  if (const auto trajectory = GetComponent<ShowAttackTrajectory>()) {
    trajectory->UpdateProjectileCurve(0);
  }
}

// A weapon that adds 0.4 attack speed gives a Warrior 0.1 and an Archer 0.2.
float BossInitializer::GetBossStatAdditiveMod(Stat stat) const {
  if (stat == Stat::MovementSpeed) return 0.15f;
  if (stat == Stat::AttackSpeed) return _bossHero == Hero::Warrior ? 0.25f : 0.5f;
  return 1;
}

float BossInitializer::GetAdditiveModifiers(Stat stat) const {
  if (!_mainWeapon) return 0;
  // The fixed resistance takes the place of the weapon's own increment and is not added to it.
  if (IsResistance(stat)) return kResistance;
  return GetBossStatAdditiveMod(stat) * _mainWeapon->GetAdditiveModifiers(stat);
}

float BossInitializer::GetPercentageModifiers(Stat stat) const {
  return _mainWeapon ? _mainWeapon->GetPercentageModifiers(stat) : 0;
}

// The final boss

void LichKingInitializer::Start() { GrantSkills(); }

void LichKingInitializer::GrantSkills() {
  // All three conditions must hold; a ticked override with an empty list still falls through to
  // the skills drawn for the run.
  if (World::IsEditor() && _shouldOverrideSkills && !_forceSkills.empty()) {
    CustomDebug::Log("{} casts the skills that it was given by hand", Owner().Name());
    GrantBossSkills(Owner(), _forceSkills);
    return;
  }
  const auto bosses = BossManager::Instance;
  GrantBossSkills(Owner(), bosses ? bosses->GetBossSkills(5) : std::vector<Ref<SkillSO>>{});
}

float LichKingInitializer::GetAdditiveModifiers(Stat stat) const {
  return IsResistance(stat) ? kResistance : 0;
}

}  // namespace keepward
