/*
 * Passes animation events on to two components found at wake-up: the attacker, for the moments of
 * a blow, shot or spell, and the feedbacks, for sounds.
 */
#include "core/combat/AnimationEvents.h"

#include "core/combat/AutoAttacker.h"
#include "menus/feedback/UnitEventsFeedbacks.h"

namespace keepward {

void AnimationEvents::Awake() {
  // The attack events use this unchecked, so an attacker must be found here. The sound events do
  // nothing without their component.
  autoAttack = GetComponentInParent<AutoAttacker>();
  if (const auto parent = Owner().Parent()) {
    // The search goes down from the parent, so the sounds may also sit on a sibling of this
    // object.
    unitEventsFeedbacks = parent->GetComponentInChildren<UnitEventsFeedbacks>();
  }
}

void AnimationEvents::OnHit() { autoAttack->AutoHit(); }
void AnimationEvents::OnPreliminaryHit() { autoAttack->PreliminaryHit(DamageType::Melee); }
void AnimationEvents::OnShootUp() { autoAttack->ShootUp(); }
void AnimationEvents::OnShootDown() { autoAttack->ShootDown(); }
void AnimationEvents::OnShootMid() { autoAttack->ShootMid(); }
void AnimationEvents::OnShootPosition(int position) { autoAttack->ShootPosition(position); }
void AnimationEvents::OnCastSpell() { autoAttack->CastSpell(); }
void AnimationEvents::OnCastAttack() { autoAttack->CastAttack(); }

void AnimationEvents::OnShoot() {
  autoAttack->Shoot();
  OnStartHitSound();
}

void AnimationEvents::OnStartHitSound() {
  if (unitEventsFeedbacks) unitEventsFeedbacks->PlayOnHitSounds();
}

void AnimationEvents::OnStep() {
  if (unitEventsFeedbacks) unitEventsFeedbacks->PlayOnStepSounds();
}

}  // namespace keepward
