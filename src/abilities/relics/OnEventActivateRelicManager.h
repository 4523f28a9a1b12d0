#pragma once

#include <vector>

#include "core/master_data/AbilityKinds.h"
#include "engine/content/Template.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;
class SkillCooldownStore;
class SkillSO;
class TemporaryStatModifiers;
struct OnManualMoveArgs;

/// The level's event relics: which effect each event of the fight, of the hero or of an enemy sets
/// off. The fight's events are timers that run while a wave is fought: every 10 s, after 10 s
/// without a blow on the hero, after 3 s without a step. The hero's event is his critical hit. An
/// enemy's events are read by the handler on each enemy. Registrations last as long as the level;
/// an effect registered twice acts twice, and a restored run registers its relics again.
class OnEventActivateRelicManager final : public Component {
 public:
  static inline Ref<OnEventActivateRelicManager> Instance;

  /// Files the pair under the side of its event.
  void AddEffect(RelicEvent event, EventEffect effect);
  /// Puts a copy of the feedback on the hero's figure, stopped, to be played as the event goes off.
  /// Only the fight's events play theirs.
  void AddFeedbackEffect(RelicEvent event, const Template& feedback);
  /// What the event does to an enemy, in the order registered; empty when nothing is registered.
  std::vector<EventEffect> GetEnemyEffects(RelicEvent event) const;
  std::vector<EventEffect> GetGlobalEffects(RelicEvent event) const;
  std::vector<EventEffect> GetHeroEffects(RelicEvent event) const;
  std::vector<Ref<FeedbackPlayer>> GetFeedbacks(RelicEvent event) const;

  /// How often a timer event goes off, or how long the hero must wait for it; 0 for the others.
  static float GetEventTime(RelicEvent event);

  /// One effect of a fight's or the hero's event, on the hero.
  void ApplyEffect(EventEffect effect);
  bool IsInCombat() const { return _isInCombat; }

 private:
  using Effects = OrderedMap<RelicEvent, std::vector<EventEffect>>;

  void Awake() override;
  void Start() override;

  void HandleWaveStarted();
  void HandleCombatEnded();
  void HandleHeroCritical();
  void HandleHeroDamaged() { _hasBeenAttacked = true; }
  void HandleHeroDied() { StopAllCombatTimers(); }
  void HandleHeroRevived();
  void HandleHeroMoved() { _hasMoved = true; }
  void HandleHeroManualMove(const OnManualMoveArgs&) { _hasMoved = true; }

  void ActivateCombatEvents();
  void StopAllCombatTimers();
  void StartEventTimer(RelicEvent event, float period);
  void ActivateEvent(RelicEvent event);
  void StopEvent(RelicEvent event);
  void StopEffect(EventEffect effect);
  void ActivateFeedbacks(RelicEvent event) const;
  void StopFeedbacks(RelicEvent event) const;

  Routine TimePeriodEvent(RelicEvent event, float period);
  /// Goes off once the hero has gone that long unhurt, and stops at the next blow.
  Routine NotAttackedEvent(RelicEvent event, float period);
  /// Goes off once the hero has stood still that long, and stops at his next step.
  Routine NotMoveEvent(RelicEvent event, float period);
  /// Either of the two above.
  Routine QuietEvent(RelicEvent event, float period, bool watchesSteps);
  bool& QuietFlag(bool watchesSteps) { return watchesSteps ? _hasMoved : _hasBeenAttacked; }

  static constexpr float _skillCDReduction = 0.5f;
  static constexpr float _attackBoostTime = 499;
  /// How often the waiting timers look at the hero.
  static constexpr float _quietStep = 0.5f;

  /// The events that the fight's timers watch, and those of the hero; the rest are an enemy's.
  std::vector<RelicEvent> _globalEventsList{RelicEvent::Combat10, RelicEvent::NotAttacked10,
                                            RelicEvent::NotMove10};
  std::vector<RelicEvent> _heroEventsList{RelicEvent::HeroCrit};
  float _attackBoostPct = 0.3f;
  Effects _enemyEffects;
  Effects _globalEffects;
  Effects _heroEffects;
  OrderedMap<RelicEvent, std::vector<Ref<FeedbackPlayer>>> _feedbackEffects;
  std::vector<RoutineHandle> _runningTimers;
  Ref<SceneObject> _hero;
  Ref<SkillCooldownStore> _heroSkillCDStore;
  Ref<TemporaryStatModifiers> _tempStats;
  Ref<SkillSO> _spawnRandomSkill;
  bool _hasBeenAttacked = false;
  bool _hasMoved = false;
  bool _isInCombat = false;

  DESIGNER_FIELDS(OnEventActivateRelicManager, _attackBoostPct)
};

}  // namespace keepward
