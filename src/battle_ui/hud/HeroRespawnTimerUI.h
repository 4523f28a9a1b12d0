#pragma once

#include "battle_ui/TimerUI.h"

namespace keepward {

class FeedbackPlayer;
class HealthSystem;
class HeroAnimate;
class Image;
class StatsSystem;
class Text;

/// A ring with a number beside the fallen hero on the battlefield, counting down to his return. It
/// stands behind him, on the side he does not face.
class HeroRespawnTimerUI final : public TimerUI {
 public:
  /// Moves the widget to the side that the hero turns his back on.
  void PlaceUIInFaceDirection();

  Ref<Image> timerImage;
  Ref<Text> timerText;
  Ref<FeedbackPlayer> onDeathFeedback;

 private:
  void Awake() override;
  void Start() override;
  void OnTickUpdates() override;
  void RaiseOnTimerFinished() override;

  void HandleHeroDied();

  Ref<HeroAnimate> heroAnimate;
  Ref<HealthSystem> heroHealth;
  Ref<StatsSystem> stats;

  DESIGNER_FIELDS(HeroRespawnTimerUI, timerImage, timerText, onDeathFeedback)
};

}  // namespace keepward
