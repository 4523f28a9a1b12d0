#pragma once

#include <unordered_map>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;

/// A child of a unit. It plays the unit's chains for being hurt, healed and killed, for hitting and
/// for stepping. A weapon or a hero class may put chains of its own in their place.
class UnitEventsFeedbacks final : public Component {
 public:
  void PlayOnHitSounds();
  void PlayOnStepSounds();
  /// The top object of each template carries a `FeedbackPlayer`. An empty template brings the
  /// unit's own chain back.
  void UpdateWeaponOnHitFeedback(const Template& hitFeedback);
  void UpdateHeroSpecificFeedbacks(const Template& dieFeedback, const Template& hurtFeedback);

 protected:
  void Awake() override;

 private:
  Ref<FeedbackPlayer> InstanceOf(const Template& feedback);

  Ref<FeedbackPlayer> onHurtFeedbacks;
  Ref<FeedbackPlayer> onHealedFeedbacks;
  Ref<FeedbackPlayer> onDieFeedbacks;
  Ref<FeedbackPlayer> onHitFeedbacks;
  Ref<FeedbackPlayer> onRunFeedbacks;

  /// By the top object of their template.
  std::unordered_map<Ref<SceneObject>, Ref<FeedbackPlayer>> instanciatedFeedbacks;
  Ref<FeedbackPlayer> _activeOnHitFeedbacks;
  Ref<FeedbackPlayer> _activeOnDieFeedbacks;
  Ref<FeedbackPlayer> _activeOnHurtFeedbacks;

  DESIGNER_FIELDS(UnitEventsFeedbacks, onHurtFeedbacks, onHealedFeedbacks, onDieFeedbacks,
                  onHitFeedbacks, onRunFeedbacks)
};

}  // namespace keepward
