/*
 * Waits for HealthSystem to report a death, then holds the unit for the length of its "Death" clip
 * before handing it to SummonPoolManager.
 */
#include "defenders/summons/DestroyOnDeath.h"

#include "core/health/HealthSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "defenders/summons/SummonPoolManager.h"
#include "engine/animation/Animator.h"

namespace keepward {

void DestroyOnDeath::Awake() {
  health = GetComponent<HealthSystem>();
  myAnimator = Owner().GetComponentInChildren<Animator>(Inactive::Include);
  if (health) health->OnDied.Subscribe(this, &DestroyOnDeath::HandleDied);
}

void DestroyOnDeath::HandleDied() { StartRoutine(ReturnAfterDeathClip()); }

Routine DestroyOnDeath::ReturnAfterDeathClip() {
  // Without an animator the wait is 0 s.
  const float duration =
      myAnimator ? UtilsClass::GetAnimationClipDuration(*myAnimator, "Death") : 0;
  CustomDebug::Log("A summon falls, and goes back to its pool in {} s", duration);
  co_await Helpers::GetWait(duration);
  // Looked up after the wait, because the manager may have gone in the meantime.
  if (SummonPoolManager::Instance) SummonPoolManager::Instance->ReturnSummonToPool(GetObject());
}

}  // namespace keepward
