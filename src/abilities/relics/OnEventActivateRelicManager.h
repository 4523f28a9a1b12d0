#pragma once

#include <vector>

#include "core/master_data/AbilityKinds.h"
#include "engine/content/Template.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;

/// The level's event relics: which effect each event of the hero, of the fight or of an enemy sets
/// off. Registrations last as long as the level; an effect registered twice acts twice. A restored
/// run registers its relics again.
/// TODO: the fight's timers, the hero's critical hits and the effects that they set off.
class OnEventActivateRelicManager final : public Component {
 public:
  static inline Ref<OnEventActivateRelicManager> Instance;

  /// Files the pair under the side of its event.
  void AddEffect(RelicEvent event, EventEffect effect);
  /// Puts a copy of the feedback on the hero, stopped, to be played as the event goes off.
  void AddFeedbackEffect(RelicEvent event, const Template& feedback);
  /// What the event does to an enemy, in the order registered; empty when nothing is registered.
  std::vector<EventEffect> GetEnemyEffects(RelicEvent event) const;
  std::vector<EventEffect> GetGlobalEffects(RelicEvent event) const;
  std::vector<EventEffect> GetHeroEffects(RelicEvent event) const;
  std::vector<Ref<FeedbackPlayer>> GetFeedbacks(RelicEvent event) const;

  /// Events that the fight's timers watch.
  static bool IsGlobalEvent(RelicEvent event);
  static bool IsHeroEvent(RelicEvent event) { return event == RelicEvent::HeroCrit; }

 private:
  using Effects = OrderedMap<RelicEvent, std::vector<EventEffect>>;

  void Awake() override;

  Effects _enemyEffects;
  Effects _globalEffects;
  Effects _heroEffects;
  OrderedMap<RelicEvent, std::vector<Ref<FeedbackPlayer>>> _feedbackEffects;
};

}  // namespace keepward
