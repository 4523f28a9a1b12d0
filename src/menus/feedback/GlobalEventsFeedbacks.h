#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;
class HealthSystem;

/// Warns the player when the hero falls below half and below a quarter of its hit points, and shows
/// each blow to the castle.
class GlobalEventsFeedbacks final : public Component {
 public:
  /// Sets the two warnings for that share of the hero's hit points.
  void GetRightHPFeedbacks(float share);

 protected:
  void Start() override;

 private:
  void HandleHeroDamaged();
  void HandleHeroHealed();
  void HandleCastleDamaged();

  Ref<FeedbackPlayer> onHeroHalfHPFeedbacks;
  Ref<FeedbackPlayer> onHeroLowHPFeedbacks;
  Ref<FeedbackPlayer> onCastleDamagedFeedbacks;

  Ref<HealthSystem> heroHealth;

  DESIGNER_FIELDS(GlobalEventsFeedbacks, onHeroHalfHPFeedbacks, onHeroLowHPFeedbacks,
                  onCastleDamagedFeedbacks)
};

}  // namespace keepward
