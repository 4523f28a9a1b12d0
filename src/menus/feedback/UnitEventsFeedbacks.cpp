/*
 * Routes a unit's health events, hits and steps to feedback chains, preferring an active
 * replacement over the unit's own. The Update methods swap replacements in through InstanceOf,
 * which builds a template's copy on first use and keeps it in a map. The chain is chosen when an
 * event arrives, so a swap needs no new subscription.
 */
#include "menus/feedback/UnitEventsFeedbacks.h"

#include "core/health/HealthSystem.h"
#include "engine/animation/FeedbackPlayer.h"

namespace keepward {
namespace {

void PlayFirstSet(Ref<FeedbackPlayer> chain, Ref<FeedbackPlayer> otherwise = {}) {
  if (const Ref<FeedbackPlayer> chosen = chain ? chain : otherwise) chosen->Play();
}

}  // namespace

void UnitEventsFeedbacks::Awake() {
  const Ref<SceneObject> unit = Owner().Parent();
  const Ref<HealthSystem> health = unit ? unit->GetComponentInChildren<HealthSystem>() : nullptr;
  // Hits and steps are played by direct calls, so they still work for a unit without health.
  if (!health) return;
  health->OnDamaged.Subscribe(this,
                              [this] { PlayFirstSet(_activeOnHurtFeedbacks, onHurtFeedbacks); });
  health->OnDied.Subscribe(this, [this] { PlayFirstSet(_activeOnDieFeedbacks, onDieFeedbacks); });
  health->OnHealed.Subscribe(this, [this] { PlayFirstSet(onHealedFeedbacks); });
}

void UnitEventsFeedbacks::PlayOnHitSounds() { PlayFirstSet(_activeOnHitFeedbacks, onHitFeedbacks); }

void UnitEventsFeedbacks::PlayOnStepSounds() { PlayFirstSet(onRunFeedbacks); }

void UnitEventsFeedbacks::UpdateWeaponOnHitFeedback(const Template& hitFeedback) {
  _activeOnHitFeedbacks = InstanceOf(hitFeedback);
}

void UnitEventsFeedbacks::UpdateHeroSpecificFeedbacks(const Template& dieFeedback,
                                                      const Template& hurtFeedback) {
  _activeOnDieFeedbacks = InstanceOf(dieFeedback);
  _activeOnHurtFeedbacks = InstanceOf(hurtFeedback);
}

Ref<FeedbackPlayer> UnitEventsFeedbacks::InstanceOf(const Template& feedback) {
  if (!feedback) return {};
  // A first request leaves an empty entry here to be filled; a weapon taken up again finds its old
  // instance.
  Ref<FeedbackPlayer>& instance = instanciatedFeedbacks[feedback.Root()];
  if (!instance) instance = Instantiate(feedback, GetObject())->GetComponent<FeedbackPlayer>();
  return instance;
}

}  // namespace keepward
