#pragma once

#include "core/data/SFXSO.h"
#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;

/// A child of a unit or a projectile. It places the pooled effects of its hits and heals, and plays
/// its chains for levelling up, being taunted, taking a new target and hitting.
class SpecialEffectsPlayer final : public Component {
 public:
  /// `scale` is the splash radius; only effects that scale with size take it.
  void PlayOnHitEffects(bool isCritical, Vec2 selfPosition, Vec2 targetPosition,
                        Vec2 groundPosition, Vec2 attackPosition, float scale = 1);
  static Vec2 GetEffectTargetLocation(HitPosition hitPosition, Vec2 selfPosition,
                                      Vec2 targetPosition, Vec2 groundPosition,
                                      Vec2 attackPosition);
  void ShowHealEffects();
  void ShowLevelUpEffects();
  /// Undoes what the chains changed, before the unit goes back to its pool.
  void ResetAllFeedbackStates();

 protected:
  void Awake() override;

 private:
  std::vector<Ref<SFXSO>> healEffects;
  std::vector<Ref<SFXSO>> onHitEffects;
  std::vector<Ref<SFXSO>> onHitEffectsCrit;
  Ref<FeedbackPlayer> onLevelUpFeedback;
  /// Played forwards when a taunt begins and backwards when it ends.
  Ref<FeedbackPlayer> onTauntedFeedback;
  Ref<FeedbackPlayer> onNewTargetFeedback;
  Ref<FeedbackPlayer> onHitFeedback;

  DESIGNER_FIELDS(SpecialEffectsPlayer, healEffects, onHitEffects, onHitEffectsCrit,
                  onLevelUpFeedback, onTauntedFeedback, onNewTargetFeedback, onHitFeedback)
};

}  // namespace keepward
