#pragma once

#include <optional>
#include <vector>

#include "abilities/status/StatusEffectHandler.h"
#include "core/master_data/AbilityKinds.h"
#include "core/stats/Stat.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;
class StatsSystem;
class TemporaryStatModifiers;

/// What the event relics do to one enemy: when its stacks of a status effect reach 5, 15 or 20,
/// when a critical hit kills it, and when it lives through one. The stat penalties hold while the
/// stacks stay at their threshold and go when they fall back; the other effects act each time the
/// event goes off. An event does not go off again on an enemy while it is still acting on that
/// enemy, so that relics which feed each other come to an end. Whatever this has put on the enemy
/// goes when it dies or leaves the map, so that it comes out of its pool clean.
class OnEventEffectsHandler final : public Component {
 public:
  /// Every effect registered for the event, with no status effect.
  void ApplyAllEffects(RelicEvent event);
  void ApplyEffect(EventEffect effect, RelicEvent event, StatusEffect statusEffect);
  void RemoveEffect(EventEffect effect, RelicEvent event);

  /// The status effect that an event's name begins with, or `None`.
  static StatusEffect GetSEFromRelicEvent(RelicEvent event);
  /// The event of that many stacks of the effect, if there is one.
  static std::optional<RelicEvent> GetRelicEventFromSE(StatusEffect effect, int threshold);
  static OrderedMap<SkillMod, float> GetSpawnRandomSkillMods(StatusEffect effect);

  /// The penalties now held, per event.
  const OrderedMap<RelicEvent, std::vector<EventEffect>>& GetActiveEvents() const {
    return _activeEvents;
  }

 private:
  /// A modifier of a few seconds that this put on the enemy.
  struct TimedPenalty {
    Stat stat = Stat::HP;
    float value = 0;
    bool isAdditive = false;
    float endTime = 0;
  };

  void Awake() override;
  void OnDisable() override;

  void HandleSEApplied(const StatusEffectHandler::OnSEStacksArgs& args);
  void HandleSERemoved(const StatusEffectHandler::OnSEStacksArgs& args);
  void HandleDieCritical();
  void HandleReceiveCritical() { ApplyAllEffects(RelicEvent::ReceiveCrit); }
  void HandleDied();

  /// The registered effects of the event, unless it is already acting on this enemy.
  void FireEvent(RelicEvent event, StatusEffect statusEffect);
  bool IsActive(EventEffect effect, RelicEvent event) const;
  void AddActiveEffect(EventEffect effect, RelicEvent event);
  void RemoveAllActiveEffects();
  void AddTimedPenalty(Stat stat, float value, bool isAdditive, float seconds);
  void SetStatToZero(Stat stat);
  void StartDurationVFX(StatusEffect statusEffect);
  /// Plays the effect's chain of a relic's burst every half second while it lasts.
  Routine PlayDurationVFX(StatusEffect statusEffect);

  static constexpr float _recordedEffectTime = 99;
  static constexpr float _vfxStep = 0.5f;

  Ref<StatusEffectHandler> _seHandler;
  Ref<TemporaryStatModifiers> _tempStats;
  OrderedMap<RelicEvent, std::vector<EventEffect>> _activeEvents;
  int _nStacksEvents[3] = {5, 15, 20};
  float _event5PctReduction = 0.5f;
  float _event20Duration = 5;
  Ref<SkillSO> _spawnRandomSkill;
  Ref<StatsSystem> _statsSystem;
  Ref<StatusEffectsListSO> _seListSO;
  /// The events now acting on this enemy.
  std::vector<RelicEvent> _firingEvents;
  std::vector<TimedPenalty> _timedPenalties;
  std::vector<RoutineHandle> _vfxRoutines;
  /// A life ends once, though a blow in flight may still find the fallen.
  bool _hasDiedCritically = false;
};

}  // namespace keepward
