/*
 * Plays and calls off the hero's two health warnings as damage, healing and death are reported,
 * and plays a separate effect at the castle when it is hit. The damage and healing handlers filter
 * by share, then GetRightHPFeedbacks picks the warning.
 */
#include "menus/feedback/GlobalEventsFeedbacks.h"

#include "core/health/HealthSystem.h"
#include "defenders/Castle.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "run/LevelManager.h"

namespace keepward {
namespace {

constexpr float kHalfShare = 0.5f;
constexpr float kLowShare = 0.25f;

void CallOff(Ref<FeedbackPlayer> warning) {
  warning->Stop();
  warning->RestoreInitialValues();
}

}  // namespace

void GlobalEventsFeedbacks::Start() {
  // The lookups here are not tested, so the scene needs a tagged hero with health and a
  // LevelManager.
  heroHealth = FindWithTag("Player")->GetComponent<HealthSystem>();
  heroHealth->OnDamaged.Subscribe(this, &GlobalEventsFeedbacks::HandleHeroDamaged);
  heroHealth->OnHealed.Subscribe(this, &GlobalEventsFeedbacks::HandleHeroHealed);
  // Death passes a full share, which calls off both warnings.
  heroHealth->OnDied.Subscribe(this, [this] { GetRightHPFeedbacks(1); });
  FindOfType<LevelManager>()->OnCastleDamaged.Subscribe(
      this, &GlobalEventsFeedbacks::HandleCastleDamaged);
}

void GlobalEventsFeedbacks::HandleHeroDamaged() {
  const float share = heroHealth->GetHealthAmountNormalized();
  if (share < kHalfShare) GetRightHPFeedbacks(share);
}

void GlobalEventsFeedbacks::HandleHeroHealed() {
  const float share = heroHealth->GetHealthAmountNormalized();
  // Healing that stays below a quarter changes nothing, so the low warning isn't started again.
  if (share >= kLowShare) GetRightHPFeedbacks(share);
}

// The limits are strict: 0.2 plays the low warning, 0.25 the half one, and 0.5 calls off both.
void GlobalEventsFeedbacks::GetRightHPFeedbacks(float share) {
  if (share < kLowShare) {
    onHeroLowHPFeedbacks->Play();
    return;
  }
  CallOff(onHeroLowHPFeedbacks);
  if (share < kHalfShare) {
    onHeroHalfHPFeedbacks->Play();
  } else {
    CallOff(onHeroHalfHPFeedbacks);
  }
}

void GlobalEventsFeedbacks::HandleCastleDamaged() {
  if (!onCastleDamagedFeedbacks) return;
  onCastleDamagedFeedbacks->GetObject()->SetPosition(FindOfType<Castle>()->Position());
  onCastleDamagedFeedbacks->Play();
}

}  // namespace keepward
