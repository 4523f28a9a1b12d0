/*
 * Shows a warning circle when the swing begins and hurts those inside once the spell lands.
 * TriggerAttack places the preview and sets _isCasting; CastSpell then shows the spell and starts
 * two routines that both wait damageDelay, one dealing the damage, the other hiding the preview
 * and clearing _isCasting. Subclasses change where effects sit and how the area is hurt through
 * PositionRotateSFX and DamageArea.
 */
#include "enemies/attacks/EnemyCircleCastAttack.h"

#include "core/health/HealthSystem.h"
#include "core/util/UtilsClass.h"
#include "enemies/EnemyTypeHolder.h"
#include "engine/graphics/ParticleSystem.h"

namespace keepward {
namespace {

Ref<SceneObject> MakeHidden(const Template& original, Ref<SceneObject> parent) {
  // An effect without a template stays null, and later uses check for that.
  if (!original) return nullptr;
  const auto made = Instantiate(original, parent);
  made->SetActive(false);
  return made;
}

}  // namespace

void EnemyCircleCastAttack::Awake() {
  EnemyAttack::Awake();
  _sfxPreviewTransform = MakeHidden(sfxPreview, GetObject());
  _sfxSpellTransform = MakeHidden(sfxSpell, GetObject());
  if (_sfxSpellTransform) {
    _spellParticles = _sfxSpellTransform->GetComponentInChildren<ParticleSystem>(Inactive::Include);
  }
  _myHealth->OnDied.Subscribe(this, &EnemyCircleCastAttack::HandleDeath);
  _myHealth->OnManualKilled.Subscribe(this, &EnemyCircleCastAttack::HandleDeath);
}

void EnemyCircleCastAttack::StatsSystem_OnStatsChanged() {
  EnemyAttack::StatsSystem_OnStatsChanged();
  // The reach is a radius and aoe a diameter: a reach of 3 gives an aoe of 6, a preview scaled to
  // 6.3 and a spell scaled to 6.
  if (aoeIsRange) aoe = 2 * GetAttackRangeRadius();
  if (_sfxPreviewTransform) _sfxPreviewTransform->SetLocalScale(Vec2(aoe * 1.05f));
  if (scaleSFX && _sfxSpellTransform) _sfxSpellTransform->SetLocalScale(Vec2(aoe));
}

void EnemyCircleCastAttack::ShowEffect(Ref<SceneObject> effect, bool show) {
  if (effect) effect->SetActive(show);
}

void EnemyCircleCastAttack::TriggerAttack() {
  EnemyAttack::TriggerAttack();
  ShowEffect(_sfxPreviewTransform, true);
  PositionRotateSFX(_sfxPreviewTransform);
  // Whatever its kind says, no other attack begins until the spell has landed.
  _isCasting = true;
}

void EnemyCircleCastAttack::PositionRotateSFX(Ref<SceneObject> effect) {
  if (effect) effect->SetPosition(_onAttackTargetPosition);
}

void EnemyCircleCastAttack::CastSpell() {
  hasHit = true;
  ShowEffect(_sfxSpellTransform, true);
  if (_spellParticles) _spellParticles->Play();
  PositionRotateSFX(_sfxSpellTransform);
  if (onCastFeedbacks) onCastFeedbacks->Play();
  DamageArea(_onAttackTargetPosition);
  StartRoutine(HideAfterDelay());
}

void EnemyCircleCastAttack::DamageArea(Vec2 point) { StartRoutine(DamageAfterDelay(point)); }

Routine EnemyCircleCastAttack::DamageAfterDelay(Vec2 point) {
  if (damageDelay > 0) co_await Seconds(damageDelay);
  // Read after the wait, so a change of stats during the delay still counts.
  const float radius = aoe / 2;
  // A copy: what a hit sets off may run area queries of its own.
  for (const auto& unit : UtilsClass::GetTargetsInArea(point, radius)) {
    if (!IsValidTarget(unit)) continue;
    // The area query is narrowed to units whose ground position lies within the radius.
    if (UtilsClass::DistanceScaled2D(point, unit->GetGroundLocation()) > radius) continue;
    ProcessAttack(_damageType, unit, nullptr, GetDamageMultiplier(unit));
  }
}

Routine EnemyCircleCastAttack::HideAfterDelay() {
  if (damageDelay > 0) co_await Seconds(damageDelay);
  ShowEffect(_sfxPreviewTransform, false);
  _isCasting = false;
}

void EnemyCircleCastAttack::HandleDeath() {
  _isCasting = false;
  ShowEffect(_sfxPreviewTransform, false);
  ShowEffect(_sfxSpellTransform, false);
}

bool EnemyCircleCastAttack::IsValidTarget(Ref<ITargetable> unit) const {
  if (!unit || unit->IsDead()) return false;
  // One positive share lets all living units through; GetDamageMultiplier then settles how much
  // each takes, which may be 0.
  if (_friendlyFire > 0 || _specieFire > 0 || _selfFire > 0) return true;
  return unit->IsTargetableBy(*this);
}

float EnemyCircleCastAttack::GetDamageMultiplier(Ref<ITargetable> unit) const {
  if (!unit || !unit->IsEnemy()) return 1;
  // The caster is also of its own kind, so it must be tested before the kind is, or it would take
  // _specieFire instead of _selfFire.
  if (unit.Get() == myTarget.Get()) return _selfFire;
  const auto object = ObjectOf(unit);
  const auto holder = object ? object->GetComponent<EnemyTypeHolder>() : nullptr;
  if (holder && holder->enemyType.Get() == _enemyType.Get()) return _specieFire;
  return _friendlyFire;
}

}  // namespace keepward
