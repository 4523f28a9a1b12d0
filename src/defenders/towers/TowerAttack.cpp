/*
 * Picks a target for one shooter, announces the attack and later creates the projectile. Attack
 * restarts the cooldown and raises OnAttack with a direction; the shot follows in a separate call,
 * which ends in AutoHit, where the target is checked again because it may have died or left
 * meanwhile. The fire point methods first move the shared spawn position, and AutoHit launches
 * from there.
 */
#include "defenders/towers/TowerAttack.h"

#include "core/data/ProjectileSO.h"
#include "core/feedback/SpecialEffectsPlayer.h"
#include "core/projectiles/ProjectileAttack.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/towers/BuildingTypeHolder.h"

namespace keepward {

void TowerAttack::Awake() {
  // Not the core's waking: a tower has no target surface and no hit points of its own.
  stats = GetComponentInParent<StatsSystem>();
  if (stats) stats->OnStatChanged.Subscribe(this, &TowerAttack::StatsSystem_OnStatsChanged);
  UpdateProjectileSpawnPosition();
  // A holder above replaces a building type set before, and the type then supplies the projectile
  // and its curve.
  if (const auto holder = GetComponentInParent<BuildingTypeHolder>()) {
    buildingType = holder->buildingType;
  }
  if (buildingType) {
    _curveHeight = buildingType->CurveHeight;
    projectile = buildingType->projectile;
  }
  projectilePctScale = 0;
  projectileNewColour = Color::White();
  specialEffectsPlayer = GetComponentInChildren<SpecialEffectsPlayer>();
  _targetSpecialStatsManager = GetComponentInParent<TargetSpecialStatsManager>();
}

// Subscribed only when stats were found, so they are used unchecked. An AttackSpeed of 2 gives a
// cooldown of 0.5 seconds.
void TowerAttack::StatsSystem_OnStatsChanged() {
  attackCooldown = 1 / stats->GetStat(Stat::AttackSpeed);
  attackPower = stats->GetStat(Stat::AttackPower);
  // A tower takes targets exactly as far as it shoots.
  setTargetRadius = attackRangeRadius = stats->GetStat(Stat::AttackRangeRadius);
}

// Without a projectile the shooter does not count as a healer.
bool TowerAttack::IsHealer() const { return projectile && projectile->isHealer; }

// Tries the parent's own BuildNode first and then the one beside the parent, so it works for a
// unit placed at either depth.
Vec2 TowerAttack::MyCenterPosition() const {
  // The unit stands in the tower, and the tower beside its node.
  if (const auto tower = Owner().Parent()) {
    if (const auto node = tower->Find("BuildNode")) return node->Position();
    if (const auto slot = tower->Parent()) {
      if (const auto node = slot->Find("BuildNode")) return node->Position();
    }
  }
  return Position();
}

// The position is stored, not followed, so this has to run again whenever the unit moves or is
// mirrored.
void TowerAttack::UpdateProjectileSpawnPosition() {
  const auto spawn = Owner().Find("projectileSpawnPosition");
  _projectileSpawnPosition = spawn ? spawn->Position() : Position();
}

void TowerAttack::OverrideProjectile(float pctScale, Color newColour, bool aura) {
  projectilePctScale = pctScale;
  projectileNewColour = newColour;
  activateAura = aura;
}

void TowerAttack::CopyShotFrom(const TowerAttack& other) {
  projectile = other.projectile;
  _curveHeight = other._curveHeight;
  OverrideProjectile(other.projectilePctScale, other.projectileNewColour, other.activateAura);
}

void TowerAttack::LookForTargets() {
  const Vec2 center = MyCenterPosition();
  const auto global = GlobalSpecialStatsManager::Instance;
  // Comes before the check that keeps the current target: one with full stacks that is still in
  // range would otherwise be held on to.
  if (global && global->ShouldApplySEPrio() && projectile && projectile->HasStatusEffect() &&
      IsTargetAlive() && target->HasMaxStacksStatusEffect(projectile->StatusEffect)) {
    CustomDebug::Log("{} looks for a target without full {}", Owner().Name(),
                     EnumName(projectile->StatusEffect));
    target = UtilsClass::GetCloserTargetInAreaPrioNoSE(center, GetSetTargetRadius(), *this,
                                                       projectile->StatusEffect);
    return;
  }
  // A living target in range that may still be targeted is kept, even when another enemy has come
  // closer.
  if (IsTargetAlive() && IsInSetTargetRange(target) && target->IsTargetableBy(*this)) return;
  target = UtilsClass::GetCloserTargetInArea(center, GetSetTargetRadius(), *this);
}

// Needs a target when anyone listens, as the direction is taken from it. Without listeners only
// the cooldown restarts.
void TowerAttack::Attack() {
  attackTimer = attackCooldown;
  if (!OnAttack.HasListeners()) return;
  OnAttack.Raise({Normalized(target->GetGroundLocation() - MyCenterPosition())});
}

void TowerAttack::AutoHit() {
  if (!CanHit()) {
    CustomDebug::Log("{} holds its shot: no target in reach", Owner().Name());
    // Drops the cooldown that Attack set, so a shot that never left does not cost a full period.
    attackTimer = 0;
    OnStopAttack.Raise();
    return;
  }
  ProjectileAttack::Create({
      .projectile = projectile,
      .target = target,
      .shooterStats = stats,
      .shooter = Ref<ITargeter>(this),
      .hasAura = activateAura,
      .chaseTarget = true,
      .startPosition = _projectileSpawnPosition,
      .sizeFraction = projectilePctScale,
      .color = projectileNewColour,
      .curveHeight = _curveHeight,
      .onlyDamageTarget = !projectile->IsAoEProjectile(),
  });
  OnHitRaise({.aoE = 1});
}

// When the fire point is not found, the shot still leaves, from the last spawn position.
// ShootPosition differs: there a missing point means no shot.
void TowerAttack::ShootFrom(std::string_view firePoint) {
  if (const auto point = Owner().Find(firePoint)) _projectileSpawnPosition = point->Position();
  AutoHit();
}

void TowerAttack::ShootMid() { ShootFrom("CharacterGFX/ArrowsFirePoints/FirePoint_Shoot1"); }
void TowerAttack::ShootDown() { ShootFrom("CharacterGFX/ArrowsFirePoints/FirePoint_Shoot2"); }
void TowerAttack::ShootUp() { ShootFrom("CharacterGFX/ArrowsFirePoints/FirePoint_Shoot3"); }

void TowerAttack::ShootPosition(int position) {
  const auto point = Owner().Find(fmt::format("projectileSpawnPosition{}", position));
  if (!point) {
    CustomDebug::Log("{} has no fire point {}", Owner().Name(), position);
    return;
  }
  // The new position stays after the shot, and MyAttackPosition reports it until the next change.
  _projectileSpawnPosition = point->Position();
  AutoHit();
}

}  // namespace keepward
