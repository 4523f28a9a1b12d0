/*
 * Files relic effects by event and sets them off on the hero during a fight. AddEffect sorts each
 * pair into the fight's, the hero's or the enemies' lists. A starting wave launches one routine
 * for each fight event that has effects, and these routines call ActivateEvent and StopEvent as
 * time passes or the hero is hit or moves. The next wave being set, a run transition or the hero's
 * death stops them; a revival during combat starts them again. Critical hits bypass the timers and
 * apply their effects directly.
 */
#include "abilities/relics/OnEventActivateRelicManager.h"

#include "abilities/GlobalSkillsManager.h"
#include "abilities/SkillCooldownStore.h"
#include "abilities/data/SkillsListSO.h"
#include "core/combat/AutoAttacker.h"
#include "core/health/HealthSystem.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/hero/ManualMover.h"
#include "defenders/hero/PlayerController.h"
#include "enemies/WaveManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

// Returns a copy, so a caller's loop is not disturbed if the lists change meanwhile. An
// unregistered event gives an empty list and, unlike operator[], adds no entry.
template <class T>
std::vector<T> ListOf(const OrderedMap<RelicEvent, std::vector<T>>& lists, RelicEvent event) {
  const auto found = lists.find(event);
  return found == lists.end() ? std::vector<T>() : found->second;
}

}  // namespace

void OnEventActivateRelicManager::Awake() {
  Instance = this;
  if (const auto skills = Content().Catalogue<SkillsListSO>()) {
    _spawnRandomSkill = skills->GetSkillSOFromId("SpawnRandom");
  }
  if (const auto waves = FindOfType<WaveManager>()) {
    waves->OnWaveStarted.Subscribe(this, &OnEventActivateRelicManager::HandleWaveStarted);
    waves->OnNextWaveSet.Subscribe(this, &OnEventActivateRelicManager::HandleCombatEnded);
  }
  _hero = FindWithTag("Player");
  // The wave subscriptions are made above this exit, so the timers follow the waves even when no
  // hero was found.
  if (!_hero) return;
  _heroSkillCDStore = _hero->GetComponent<SkillCooldownStore>();
  _tempStats = _hero->GetComponent<TemporaryStatModifiers>();
  if (const auto attacker = _hero->GetComponent<AutoAttacker>()) {
    attacker->OnCriticalHit.Subscribe(this, &OnEventActivateRelicManager::HandleHeroCritical);
  }
  if (const auto health = _hero->GetComponent<HealthSystem>()) {
    health->OnDamaged.Subscribe(this, &OnEventActivateRelicManager::HandleHeroDamaged);
    health->OnDied.Subscribe(this, &OnEventActivateRelicManager::HandleHeroDied);
    health->OnRevived.Subscribe(this, &OnEventActivateRelicManager::HandleHeroRevived);
  }
  if (const auto controller = _hero->GetComponent<PlayerController>()) {
    controller->OnStartMove.Subscribe(this, &OnEventActivateRelicManager::HandleHeroMoved);
  }
  if (const auto mover = _hero->GetComponent<ManualMover>()) {
    mover->OnManualMove.Subscribe(this, &OnEventActivateRelicManager::HandleHeroManualMove);
  }
}

void OnEventActivateRelicManager::Start() {
  if (RunManager::Instance) {
    // Combat may be ended both by this and by the next wave being set. The second call finds no
    // timers left and merely stops the events again.
    RunManager::Instance->OnStartTransitionPhase.Subscribe(
        this, &OnEventActivateRelicManager::HandleCombatEnded);
  }
}

// ---- Registration ----

float OnEventActivateRelicManager::GetEventTime(RelicEvent event) {
  switch (event) {
    case RelicEvent::Combat10:
    case RelicEvent::NotAttacked10:
      return 10;
    case RelicEvent::NotMove10:
      // The wait is 3 s, whatever the number in the name suggests.
      return 3;
    default:
      // This 0 never becomes a period, because StartEventTimer starts no routine for the remaining
      // events.
      return 0;
  }
}

// An event in neither list is filed as an enemy's. A new fight event therefore needs an entry in
// _globalEventsList as well as cases in GetEventTime and StartEventTimer, or no timer will run for
// it.
void OnEventActivateRelicManager::AddEffect(RelicEvent event, EventEffect effect) {
  Effects& side = std::ranges::count(_globalEventsList, event) ? _globalEffects
                  : std::ranges::count(_heroEventsList, event) ? _heroEffects
                                                               : _enemyEffects;
  side[event].push_back(effect);
  CustomDebug::Log("Relic event {} now sets off {}", EnumName(event), EnumName(effect));
}

void OnEventActivateRelicManager::AddFeedbackEffect(RelicEvent event, const Template& feedback) {
  // A hero who came after the manager still wears the looks.
  const Ref<SceneObject> hero = _hero ? _hero : FindWithTag("Player");
  // A hero found by the fallback is used for this copy only; _hero stays as Awake left it.
  const Ref<SceneObject> figure = hero ? hero->Find("CharacterGFX") : nullptr;
  Ref<FeedbackPlayer> player;
  if (figure && feedback) {
    const Ref<SceneObject> copy = UtilsClass::InstantiateWithGlobalScale(feedback, figure);
    player = copy ? copy->GetComponentInChildren<FeedbackPlayer>(Inactive::Include) : nullptr;
  }
  if (player) player->Stop();
  // One that came to nothing is kept, and passed over when the event goes off.
  _feedbackEffects[event].push_back(player);
}

std::vector<EventEffect> OnEventActivateRelicManager::GetEnemyEffects(RelicEvent event) const {
  return ListOf(_enemyEffects, event);
}

std::vector<EventEffect> OnEventActivateRelicManager::GetGlobalEffects(RelicEvent event) const {
  return ListOf(_globalEffects, event);
}

std::vector<EventEffect> OnEventActivateRelicManager::GetHeroEffects(RelicEvent event) const {
  return ListOf(_heroEffects, event);
}

std::vector<Ref<FeedbackPlayer>> OnEventActivateRelicManager::GetFeedbacks(RelicEvent event) const {
  return ListOf(_feedbackEffects, event);
}

// ---- Effects on the hero ----

void OnEventActivateRelicManager::ApplyEffect(EventEffect effect) {
  switch (effect) {
    case EventEffect::SkillCD:
      if (_heroSkillCDStore) _heroSkillCDStore->ReduceAllCooldowns(_skillCDReduction);
      return;
    case EventEffect::AttackDamageBoost:
      if (_tempStats)
        _tempStats->AddTimedMod(Stat::AttackPower, _attackBoostPct, _attackBoostTime, false);
      return;
    // Every effect without a case of its own lands here and casts SpawnRandom, so a new kind of
    // effect needs a case above.
    default:
      if (!_spawnRandomSkill || !GlobalSkillsManager::Instance) {
        CustomDebug::LogBug("A relic event would cast SpawnRandom, but {} is missing",
                            _spawnRandomSkill ? "the global caster" : "the skill");
        return;
      }
      GlobalSkillsManager::Instance->Use(_spawnRandomSkill, _hero,
                                         std::vector<Ref<SceneObject>>{_hero});
  }
}

void OnEventActivateRelicManager::StopEffect(EventEffect effect) {
  // Cooldowns taken off and casts made stay as they are.
  if (effect != EventEffect::AttackDamageBoost || !_tempStats) return;
  // These arguments repeat those in ApplyEffect, so a change to one call must be made in the
  // other.
  _tempStats->RemoveTimedMod(Stat::AttackPower, _attackBoostPct, _attackBoostTime, false);
}

void OnEventActivateRelicManager::HandleHeroCritical() {
  // No feedback is played here, and StopEvent does not undo these effects, since it reads the
  // fight's lists alone.
  for (const EventEffect effect : GetHeroEffects(RelicEvent::HeroCrit)) ApplyEffect(effect);
}

// ---- The fight's timers ----

void OnEventActivateRelicManager::HandleWaveStarted() {
  _isInCombat = true;
  ActivateCombatEvents();
}

void OnEventActivateRelicManager::HandleCombatEnded() {
  _isInCombat = false;
  StopAllCombatTimers();
}

void OnEventActivateRelicManager::HandleHeroRevived() {
  // Death stops the timers but leaves _isInCombat set. That tells a revival in mid-wave, which
  // restarts them, from one between waves, which must not.
  if (!_isInCombat) return;
  // A wave that began while he lay dead has started the timers already.
  StopAllCombatTimers();
  ActivateCombatEvents();
}

void OnEventActivateRelicManager::ActivateCombatEvents() {
  // An event gets one timer however many effects it has, and none if it has only feedbacks. An
  // event first registered during a wave waits for the next start or revival.
  for (const auto& [event, effects] : _globalEffects) {
    StartEventTimer(event, GetEventTime(event));
  }
}

void OnEventActivateRelicManager::StartEventTimer(RelicEvent event, float period) {
  switch (event) {
    case RelicEvent::Combat10:
      // The routines loop forever, so the handle is kept as the means to end them.
      _runningTimers.push_back(StartRoutine(TimePeriodEvent(event, period)));
      return;
    case RelicEvent::NotAttacked10:
      _runningTimers.push_back(StartRoutine(NotAttackedEvent(event, period)));
      return;
    case RelicEvent::NotMove10:
      _runningTimers.push_back(StartRoutine(NotMoveEvent(event, period)));
      return;
    default:
      return;
  }
}

void OnEventActivateRelicManager::StopAllCombatTimers() {
  // Stopping a routine does not undo what it set off, so boosts and feedbacks are taken back here
  // first.
  for (const auto& [event, effects] : _globalEffects) StopEvent(event);
  for (const RoutineHandle& timer : _runningTimers) timer.Stop();
  _runningTimers.clear();
}

Routine OnEventActivateRelicManager::TimePeriodEvent(RelicEvent event, float period) {
  while (true) {
    // Going off before the wait puts the first activation at the start of the wave, then at 10 s,
    // 20 s and so on.
    ActivateEvent(event);
    co_await Seconds(period);
  }
}

Routine OnEventActivateRelicManager::NotAttackedEvent(RelicEvent event, float period) {
  return QuietEvent(event, period, false);
}

Routine OnEventActivateRelicManager::NotMoveEvent(RelicEvent event, float period) {
  return QuietEvent(event, period, true);
}

Routine OnEventActivateRelicManager::QuietEvent(RelicEvent event, float period, bool watchesSteps) {
  // A blow or step from before the timer started must not count against it.
  QuietFlag(watchesSteps) = false;
  bool isActive = false;
  float countdown = period;
  while (true) {
    // With a period of 3 s the looks come at 0, 0.5, 1 s and so on, and the countdown reaches 0
    // for the look at 3 s. A step at 1.2 s is noticed at 1.5 s and restarts the count, so the
    // event goes off at 4.5 s.
    if (QuietFlag(watchesSteps)) {
      if (isActive) StopEvent(event);
      countdown = period;
      // The hero's handlers only raise the flag, so it is lowered here once seen. That allows just
      // one routine per flag, as a second would miss what the first had cleared.
      QuietFlag(watchesSteps) = false;
      isActive = false;
    }
    // The countdown keeps falling below 0 while the hero stays quiet; isActive limits the event to
    // once per quiet spell.
    if (countdown <= 0 && !isActive) {
      isActive = true;
      ActivateEvent(event);
    }
    countdown -= _quietStep;
    co_await Seconds(_quietStep);
  }
}

void OnEventActivateRelicManager::ActivateEvent(RelicEvent event) {
  CustomDebug::Log("Relic event {} goes off", EnumName(event));
  // The list is read afresh, so that relics obtained during the fight count at once.
  for (const EventEffect effect : GetGlobalEffects(event)) ApplyEffect(effect);
  ActivateFeedbacks(event);
}

void OnEventActivateRelicManager::StopEvent(RelicEvent event) {
  for (const EventEffect effect : GetGlobalEffects(event)) StopEffect(effect);
  StopFeedbacks(event);
}

void OnEventActivateRelicManager::ActivateFeedbacks(RelicEvent event) const {
  for (const Ref<FeedbackPlayer>& feedback : GetFeedbacks(event)) {
    if (feedback) feedback->Play();
  }
}

// This also reaches feedbacks that never played, because the end of combat stops each fight event
// whether or not it went off.
void OnEventActivateRelicManager::StopFeedbacks(RelicEvent event) const {
  for (const Ref<FeedbackPlayer>& feedback : GetFeedbacks(event)) {
    if (!feedback) continue;
    feedback->Stop();
    feedback->Reset();
    feedback->RestoreInitialValues();
  }
}

}  // namespace keepward
