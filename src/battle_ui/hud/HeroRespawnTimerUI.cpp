/*
 * Runs a countdown ring from the hero's death and places it beside him. A death starts the
 * inherited timer, plays the feedback and picks the side once, so the widget does not switch sides
 * during the countdown. RaiseOnTimerFinished clears all of it, and Start calls it to begin blank.
 */
#include "battle_ui/hud/HeroRespawnTimerUI.h"

#include "battle_ui/hud/HeroRespawnBattleUI.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "defenders/hero/HeroAnimate.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace keepward {

void HeroRespawnTimerUI::Awake() {
  heroAnimate = FindOfType<HeroAnimate>();
  // A hero that is not drawn yet still dies and comes back.
  const Ref<SceneObject> hero = heroAnimate ? heroAnimate->GetObject() : FindWithTag("Player");
  if (!hero) return;
  heroHealth = hero->GetComponent<HealthSystem>();
  stats = hero->GetComponent<StatsSystem>();
}

void HeroRespawnTimerUI::Start() {
  if (heroHealth) heroHealth->OnDied.Subscribe(this, &HeroRespawnTimerUI::HandleHeroDied);
  RaiseOnTimerFinished();
}

void HeroRespawnTimerUI::HandleHeroDied() {
  StartTimer(RespawnSeconds(stats));
  if (onDeathFeedback) onDeathFeedback->Play();
  PlaceUIInFaceDirection();
}

void HeroRespawnTimerUI::PlaceUIInFaceDirection() {
  if (!heroAnimate) return;
  const Vec2 local = GetObject()->LocalPosition();
  // Taking the distance without its sign makes repeated calls harmless: an x of 40 or -40 becomes
  // -40 when he faces right and 40 when he faces left.
  const float side = std::abs(local.x);
  GetObject()->SetLocalPosition({heroAnimate->IsFacingRight() ? -side : side, local.y});
}

void HeroRespawnTimerUI::OnTickUpdates() {
  // The ring fills as the time runs out: 4 s left of 10 give 0.6.
  if (timerImage) timerImage->SetFillAmount(1 - timerCurrent / eventTimer);
  if (timerText) timerText->SetText(SecondsText(timerCurrent));
}

void HeroRespawnTimerUI::RaiseOnTimerFinished() {
  if (timerImage) timerImage->SetFillAmount(0);
  if (timerText) timerText->SetText("");
  if (onDeathFeedback) onDeathFeedback->Stop();
}

}  // namespace keepward
