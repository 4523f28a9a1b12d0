/*
 * Turns an enemy's status-effect stacks, critical hits and death into relic effects on that same
 * enemy. The component subscribes to the enemy's other components in Awake; a stack change or
 * critical hit becomes a RelicEvent, FireEvent asks the manager which effects are registered for
 * it, and ApplyEffect carries them out. Lasting penalties are recorded in _activeEvents so that
 * RemoveEffect can take them back with the same numbers, while penalties of a few seconds are
 * listed in _timedPenalties with their end time. HandleDied lifts the recorded ones, and OnDisable
 * takes back what is left before the enemy is used again.
 */
#include "abilities/relics/OnEventEffectsHandler.h"

#include "abilities/GlobalSkillsManager.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/data/StatusEffectSO.h"
#include "abilities/relics/OnEventActivateRelicManager.h"
#include "core/health/HealthSystem.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "core/util/CustomDebug.h"
#include "enemies/EnemyTarget.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"

namespace keepward {
namespace {

/// The stat that a recorded penalty lowers by half, or none for those that raise HealResistance.
std::optional<Stat> HalvedStat(EventEffect effect) {
  switch (effect) {
    case EventEffect::AttackSpeed:
      return Stat::AttackSpeed;
    case EventEffect::Armor:
      return Stat::Armor;
    case EventEffect::AttackDamage:
      return Stat::AttackPower;
    default:
      // Having no stat here sends ApplyEffect on to its switch and RemoveEffect to its
      // HealResistance branch, so another effect that halves a stat needs a case above, and both
      // then follow.
      return std::nullopt;
  }
}

/// Stops, rewinds and undoes a feedback chain, also when its routine is cut off.
struct SilenceAtEnd {
  Ref<FeedbackPlayer> player;
  ~SilenceAtEnd() {
    // PlayDurationVFX may get no player and return early; the destructor still runs then and has
    // nothing to silence.
    if (!player) return;
    player->Stop();
    player->Reset();
    player->RestoreInitialValues();
  }
};

}  // namespace

void OnEventEffectsHandler::Awake() {
  // _seHandler and _tempStats are tested for null wherever they are used, so an enemy that lacks
  // one of them still gets the effects that do not need it.
  _seHandler = GetComponent<StatusEffectHandler>();
  _tempStats = GetComponent<TemporaryStatModifiers>();
  _statsSystem = GetComponent<StatsSystem>();
  _seListSO = Content().Catalogue<StatusEffectsListSO>();
  if (_seHandler) {
    _seHandler->OnSEApplied.Subscribe(this, &OnEventEffectsHandler::HandleSEApplied);
    _seHandler->OnSERemoved.Subscribe(this, &OnEventEffectsHandler::HandleSERemoved);
  }
  if (const auto target = GetComponent<EnemyTarget>()) {
    target->OnDieCritical.Subscribe(this, &OnEventEffectsHandler::HandleDieCritical);
    target->OnReceiveCritical.Subscribe(this, &OnEventEffectsHandler::HandleReceiveCritical);
  }
  if (const auto health = GetComponent<HealthSystem>()) {
    health->OnDied.Subscribe(this, &OnEventEffectsHandler::HandleDied);
  }
}

void OnEventEffectsHandler::OnDisable() {
  // Back to the pool: a critical kill may have recorded penalties after the death, and the
  // modifiers of a few seconds would wait there for the next life.
  for (const RoutineHandle& routine : _vfxRoutines) routine.Stop();
  _vfxRoutines.clear();
  // Must come before the map is cleared, because RemoveEffect lifts a modifier only if it finds
  // its record.
  RemoveAllActiveEffects();
  _activeEvents.clear();
  const float now = Time::Now();
  for (const TimedPenalty& penalty : _timedPenalties) {
    // A penalty that has run out needs no removal. For the others the time left goes along: 5
    // seconds added at time 10 end at 15, so leaving at 12 passes 3. The time left is what tells
    // apart two penalties of equal stat and value.
    if (_tempStats && penalty.endTime > now) {
      _tempStats->RemoveCloserTimedMod(penalty.stat, penalty.value, penalty.endTime - now,
                                       penalty.isAdditive);
    }
  }
  _timedPenalties.clear();
  _hasDiedCritically = false;
}

// ---- Names ----

StatusEffect OnEventEffectsHandler::GetSEFromRelicEvent(RelicEvent event) {
  // Stack events are named after the effect plus the count, so "Poison5" gives Poison, while
  // DieCrit begins with no stacking effect and gives None.
  const std::string_view name = EnumName(event);
  for (const StatusEffect effect : kStackingEffects) {
    if (name.starts_with(EnumName(effect))) return effect;
  }
  return StatusEffect::None;
}

std::optional<RelicEvent> OnEventEffectsHandler::GetRelicEventFromSE(StatusEffect effect,
                                                                     int threshold) {
  if (!IsStackable(effect)) return std::nullopt;
  // Poison at threshold 5 is looked up as "Poison5", and a count without such an enumerator gives
  // no event. Renaming the enumerator on one side alone breaks this link without a compile error.
  return ParseEnum<RelicEvent>(fmt::format("{}{}", EnumName(effect), threshold));
}

OrderedMap<SkillMod, float> OnEventEffectsHandler::GetSpawnRandomSkillMods(StatusEffect effect) {
  // The effect whose stacks set off the event picks the one power that the cast carries. Other
  // values, such as the None of a critical hit, give an empty map and so a cast without modifiers.
  switch (effect) {
    case StatusEffect::Poison:
      return {{SkillMod::PoisonPower, 100}};
    case StatusEffect::Break:
      return {{SkillMod::BreakPower, 100}};
    case StatusEffect::Burn:
      return {{SkillMod::BurnPower, 100}};
    case StatusEffect::Freeze:
      return {{SkillMod::FreezePower, 100}};
    default:
      return {};
  }
}

// ---- Events ----

void OnEventEffectsHandler::HandleSEApplied(const StatusEffectHandler::OnSEStacksArgs& args) {
  // Relies on the thresholds rising: at 16 stacks the events of 5 and 15 fire and the loop breaks
  // at 20. Further applications fire them again; IsActive then skips the penalties already
  // recorded, whereas effects such as TriggerAllStacks repeat.
  for (const int threshold : _nStacksEvents) {
    if (threshold > args.NStacks) break;
    if (const auto event = GetRelicEventFromSE(args.StatusEffect, threshold)) {
      FireEvent(*event, args.StatusEffect);
    }
  }
}

void OnEventEffectsHandler::HandleSERemoved(const StatusEffectHandler::OnSEStacksArgs& args) {
  if (_activeEvents.empty()) return;
  // At the threshold counts as fallen back, so 6 to 5 stacks lifts the penalties of 5; the next
  // application gives them again.
  for (const int threshold : _nStacksEvents) {
    // When 16 stacks fall to 14, the event of 5 keeps its penalties, and those recorded for 15 are
    // lifted.
    if (threshold < args.NStacks) continue;
    const auto event = GetRelicEventFromSE(args.StatusEffect, threshold);
    if (!event) continue;
    const auto recorded = _activeEvents.find(*event);
    if (recorded == _activeEvents.end()) continue;
    // Walks a copy, because RemoveEffect erases from the recorded list itself.
    for (const EventEffect effect : std::vector(recorded->second)) RemoveEffect(effect, *event);
  }
}

void OnEventEffectsHandler::HandleDieCritical() {
  // The exchange sets the flag and returns its former value, so a second report in the same life
  // stops here. OnDisable clears the flag for the next one.
  if (std::exchange(_hasDiedCritically, true)) return;
  ApplyAllEffects(RelicEvent::DieCrit);
}

void OnEventEffectsHandler::HandleDied() {
  for (const RoutineHandle& routine : _vfxRoutines) routine.Stop();
  _vfxRoutines.clear();
  // Timed penalties are left alone at death; they run out by themselves or are taken off in
  // OnDisable.
  RemoveAllActiveEffects();
}

void OnEventEffectsHandler::ApplyAllEffects(RelicEvent event) {
  FireEvent(event, StatusEffect::None);
}

void OnEventEffectsHandler::FireEvent(RelicEvent event, StatusEffect statusEffect) {
  const auto manager = OnEventActivateRelicManager::Instance;
  if (!manager) return;
  // Kept as a local copy, so the loop below has a stable list while an effect sets off further
  // events.
  const std::vector<EventEffect> effects = manager->GetEnemyEffects(event);
  if (effects.empty()) return;
  // An effect can lead back here: StackPoison applies a stack, which is reported to
  // HandleSEApplied and may reach the same event. Its entry in the list cuts that circle, while a
  // different event may still fire inside this one.
  if (std::ranges::count(_firingEvents, event)) {
    CustomDebug::Log("{} is still acting on {}, so it does not go off again", EnumName(event),
                     Owner().Name());
    return;
  }
  _firingEvents.push_back(event);
  for (const EventEffect effect : effects) {
    // An effect may end the enemy's life on the map.
    if (!Owner().IsActiveInHierarchy()) break;
    ApplyEffect(effect, event, statusEffect);
  }
  // Reached after the break as well, or the event would stay blocked. The entry is looked up by
  // value, and it is there once, because the check above lets an event in only while it is not
  // listed.
  _firingEvents.erase(std::ranges::find(_firingEvents, event));
}

// ---- Effects ----

void OnEventEffectsHandler::ApplyEffect(EventEffect effect, RelicEvent event,
                                        StatusEffect statusEffect) {
  // Only what AddActiveEffect noted counts as active. Freeze, Break, SpawnRandom and the stack
  // effects are not recorded, so they pass here whenever their event fires.
  if (IsActive(effect, event)) return;
  // False for an effect that does not stack, which leaves out the parts below that trigger or
  // strip stacks; the rest of the same effect still runs.
  const bool hasSE = IsStackable(statusEffect);
  if (const auto halved = HalvedStat(effect)) {
    if (_tempStats) {
      // The modifier is -0.5 as a percentage. Stat, value, duration and kind must mirror the call
      // in RemoveEffect, or the penalty would not be found again.
      _tempStats->AddTimedMod(*halved, -_event5PctReduction, _recordedEffectTime, false);
    }
    AddActiveEffect(effect, event);
    return;
  }
  switch (effect) {
    case EventEffect::TriggerAllStacks:
      if (hasSE && _seHandler) _seHandler->TriggerAllStacks(statusEffect);
      return;
    case EventEffect::Freeze:
      // The stacks are spent on the burst, so they have to build up to the threshold again before
      // it can return.
      if (hasSE && _seHandler) _seHandler->RemoveAllStacks(statusEffect);
      SetStatToZero(Stat::AttackSpeed);
      SetStatToZero(Stat::MovementSpeed);
      StartDurationVFX(statusEffect);
      return;
    case EventEffect::Break:
      if (hasSE && _seHandler) _seHandler->RemoveAllStacks(statusEffect);
      SetStatToZero(Stat::MovementSpeed);
      // A flat +1 rather than a percentage, for the same 5 seconds as the halt and the feedback.
      AddTimedPenalty(Stat::ExtraDamageReceived, 1, true, _event20Duration);
      StartDurationVFX(statusEffect);
      return;
    case EventEffect::SpawnRandom: {
      // Looked up on first use and kept; a failed lookup leaves it null, so the next event tries
      // again.
      if (!_spawnRandomSkill) {
        _spawnRandomSkill = Content().Catalogue<SkillsListSO>()->GetSkillSOFromId("SpawnRandom");
      }
      if (!_spawnRandomSkill || !GlobalSkillsManager::Instance) {
        CustomDebug::LogBug("A relic event would cast SpawnRandom, but {} is missing",
                            _spawnRandomSkill ? "the global caster" : "the skill");
      } else {
        const Ref<SceneObject> self = GetObject();
        GlobalSkillsManager::Instance->Use(_spawnRandomSkill, self,
                                           std::vector<Ref<SceneObject>>{self},
                                           GetSpawnRandomSkillMods(statusEffect));
      }
      // Comes after the cast but does not depend on it: the stacks are spent even when the skill
      // or the caster is missing.
      if (hasSE && _seHandler) _seHandler->RemoveAllStacks(statusEffect);
      return;
    }
    case EventEffect::StackPoison:
    case EventEffect::StackBreak:
    case EventEffect::StackBurn:
    case EventEffect::StackFreeze: {
      // StackPoison gives 0, the next enumerator 1, and so on. This holds only while the four
      // Stack values are consecutive and in the order of kStackingEffects.
      const auto index = static_cast<int>(effect) - static_cast<int>(EventEffect::StackPoison);
      if (_seHandler) _seHandler->ApplyStatusEffect(kStackingEffects[index], 1, true);
      return;
    }
    default:
      // HealResist, and the hero's effects when a relic names them for an enemy's event.
      if (_tempStats) {
        // A flat +0.5, unlike the halved stats, whose -0.5 is a percentage; RemoveEffect mirrors
        // both forms.
        _tempStats->AddTimedMod(Stat::HealResistance, _event5PctReduction, _recordedEffectTime,
                                true);
      }
      AddActiveEffect(effect, event);
  }
}

void OnEventEffectsHandler::RemoveEffect(EventEffect effect, RelicEvent event) {
  const auto recorded = _activeEvents.find(event);
  if (recorded == _activeEvents.end()) return;
  const auto found = std::ranges::find(recorded->second, effect);
  if (found == recorded->second.end()) return;
  // The record goes together with its modifier, so a second call for the same pair returns above
  // and cannot lift the equal penalty of another event.
  recorded->second.erase(found);
  if (!_tempStats) return;
  // Matched by stat and value: two events with the same effect share one kind of entry.
  if (const auto halved = HalvedStat(effect)) {
    _tempStats->RemoveTimedMod(*halved, -_event5PctReduction, _recordedEffectTime, false);
  } else {
    // Effects without a halved stat are recorded only by the default case of ApplyEffect, so
    // HealResistance is what they raised.
    _tempStats->RemoveTimedMod(Stat::HealResistance, _event5PctReduction, _recordedEffectTime,
                               true);
  }
}

bool OnEventEffectsHandler::IsActive(EventEffect effect, RelicEvent event) const {
  const auto recorded = _activeEvents.find(event);
  return recorded != _activeEvents.end() && std::ranges::count(recorded->second, effect) > 0;
}

void OnEventEffectsHandler::AddActiveEffect(EventEffect effect, RelicEvent event) {
  _activeEvents[event].push_back(effect);
}

void OnEventEffectsHandler::RemoveAllActiveEffects() {
  // Iterates over a copy, because RemoveEffect erases from the lists of the real map. The keys
  // stay behind with empty lists.
  for (const auto& [event, effects] : OrderedMap(_activeEvents)) {
    for (const EventEffect effect : effects) RemoveEffect(effect, event);
  }
}

void OnEventEffectsHandler::AddTimedPenalty(Stat stat, float value, bool isAdditive,
                                            float seconds) {
  if (!_tempStats) return;
  const float now = Time::Now();
  // Entries that have run out are dropped first, so the list does not keep growing during a long
  // life.
  std::erase_if(_timedPenalties, [now](const TimedPenalty& each) { return each.endTime <= now; });
  _tempStats->AddTimedMod(stat, value, seconds, isAdditive);
  _timedPenalties.push_back({stat, value, isAdditive, now + seconds});
}

void OnEventEffectsHandler::StartDurationVFX(StatusEffect statusEffect) {
  // Finished routines are dropped here; running ones stay listed so that death or OnDisable can
  // stop them.
  std::erase_if(_vfxRoutines, [](const RoutineHandle& each) { return !each.IsRunning(); });
  _vfxRoutines.push_back(StartRoutine(PlayDurationVFX(statusEffect)));
}

void OnEventEffectsHandler::SetStatToZero(Stat stat) {
  // Speeds stop at 0, so -1000 % holds them there.
  AddTimedPenalty(stat, -10, false, _event20Duration);
}

Routine OnEventEffectsHandler::PlayDurationVFX(StatusEffect statusEffect) {
  // Without a stacking effect or a feedback of its own the burst is merely unseen: its penalties
  // are applied before this routine starts.
  if (!IsStackable(statusEffect) || !_seHandler || !_seListSO) co_return;
  const Ref<StatusEffectSO> definition = _seListSO->GetStatusEffectSO(statusEffect);
  if (!definition || !definition->OnMaxTicksRelicEffect) co_return;
  // Lives as long as the routine does, so the feedback is silenced after the last step and also
  // when HandleDied or OnDisable stops it midway.
  const SilenceAtEnd silence{_seHandler->GetOrCreateFeedbackPlayer(
      statusEffect, true, definition->OnMaxTicksRelicEffect, true)};
  if (!silence.player) co_return;
  // 5 seconds in steps of 0.5 make ten plays, and the last one still gets its half second before
  // the feedback is silenced.
  for (float pending = _event20Duration; pending > 0; pending -= _vfxStep) {
    silence.player->Play();
    co_await Seconds(_vfxStep);
  }
}

}  // namespace keepward
