#include "enemies/attacks/ShowAttackCircle.h"

#include "core/health/HealthSystem.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyTarget.h"

namespace keepward {

void ShowAttackCircle::Start() {
  _enemyAttack = GetComponent<EnemyAttack>();
  _enemyTarget = GetComponent<EnemyTarget>();
  _enemyAttack->OnAttackTriggered.Subscribe(this, &ShowAttackCircle::ShowCircle);
  _enemyAttack->OnAttackHit.Subscribe(this, &ShowAttackCircle::HideCircle);
  _enemyAttack->OnNoHit.Subscribe(this, &ShowAttackCircle::HideCircle);
  const auto health = GetComponent<HealthSystem>();
  health->OnDied.Subscribe(this, &ShowAttackCircle::HideCircle);
  // A unit taken out in mid-swing must not leave its circle behind.
  health->OnManualKilled.Subscribe(this, &ShowAttackCircle::HideCircle);
}

void ShowAttackCircle::ShowCircle() {
  if (!_circleInitialized) {
    _sfxPreviewTransform = Instantiate(sfxPreview, GetObject());
    _sfxPreviewTransform->SetActive(false);
    // It spans the reach of the first attack, and keeps that size.
    _sfxPreviewTransform->SetLocalScale(Vec2(2 * _enemyAttack->GetAttackRangeRadius()));
    _circleInitialized = true;
  }
  _sfxPreviewTransform->SetActive(true);
  _sfxPreviewTransform->SetPosition(_enemyTarget->GetGroundLocation());
}

void ShowAttackCircle::HideCircle() {
  if (_sfxPreviewTransform) _sfxPreviewTransform->SetActive(false);
}

}  // namespace keepward
