/*
 * Keeps the status effects of one unit as timed stacks and turns them into stat modifiers, damage
 * ticks and visuals. ApplyStatusEffect adds expiry times to the effect's slot in a table; a
 * repeating routine drops expired stacks, renews the modifiers and, at every tick, deals damage.
 * Removal quiets the visuals and frees the slot for reuse. Events and damage can change the table
 * while a method is still running, so the code copies what it needs beforehand or looks the effect
 * up again. Death clears the table and stops the routines; revival starts the updater anew.
 */
#include "abilities/status/StatusEffectHandler.h"

#include <cmath>
#include <stdexcept>

#include "core/combat/ITargetable.h"
#include "core/health/HealthSystem.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/hero/HeroAttack.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/scene/Find.h"
#include "menus/settings/SettingsManager.h"
#include "run/scores/RunDamageTracker.h"

namespace keepward {
namespace {

// With ticks 2 s apart, the visual is hidden again before the next regular tick shows it.
constexpr float kTickVisualSeconds = 1;

/// Halts a chain and gives back what it changed.
void Silence(const Ref<FeedbackPlayer>& feedback) {
  if (!feedback) return;
  feedback->Stop();
  feedback->Reset();
  feedback->RestoreInitialValues();
}

void Hide(const Ref<SceneObject>& visual) {
  if (visual) visual->SetActive(false);
}

}  // namespace

void StatusEffectHandler::Awake() {
  statusEffectsList = Content().Catalogue<StatusEffectsListSO>();
  tempStats = GetComponent<TemporaryStatModifiers>();
  myTarget = GetComponent<ITargetable>();
  health = GetComponent<HealthSystem>();
  // Lacking a HeroAttack is all that makes a unit an enemy here. The flag decides whether the
  // global bonuses and the random extra stack apply to it.
  _isEnemy = !GetComponent<HeroAttack>();
  // Without a HealthSystem no death or revival handler is registered, and IsDead falls back on the
  // ITargetable.
  if (!health) return;
  health->OnDied.Subscribe(this, &StatusEffectHandler::HandleDeath);
  health->OnManualKilled.Subscribe(this, &StatusEffectHandler::HandleDeath);
  health->OnRevived.Subscribe(this, &StatusEffectHandler::HandleRevived);
}

void StatusEffectHandler::OnEnable() {
  // A unit that comes back from its pool without a revival, as a summon does, ticks again too.
  if (!updater.IsRunning()) StartUpdater();
}

void StatusEffectHandler::Start() { _debugActiveEffect = 0; }

void StatusEffectHandler::CheckContent() const {
  // The upper bound keeps `updatesPerTick` at 1 or more; the updater takes a remainder by it,
  // which is undefined for 0. As a negated range, the test also rejects a NaN.
  if (!(_updateSETimer > 0 && _updateSETimer <= kTimeBetweenTicks)) {
    throw std::invalid_argument(
        fmt::format("_updateSETimer must lie above 0 and at most {} s", kTimeBetweenTicks));
  }
}

// ---- Stacks ----

void StatusEffectHandler::ApplyStatusEffect(StatusEffect effect, int stacksToAdd,
                                            bool applyAfterEffects) {
  // Death has stopped the updater, so a stack added now would not expire before a revival.
  if (IsDead()) return;
  if (!IsStackable(effect)) {
    CustomDebug::LogBug("{} cannot be stacked on {}", effect, Owner().Name());
    return;
  }
  const Ref<StatusEffectSO> definition = statusEffectsList->GetStatusEffectSO(effect);
  StatusEffectData* data = Find(effect);
  // The effect gets its slot even if no stack is added below; the next UpdateStacks then finds it
  // with 0 stacks and removes it.
  if (!data) data = &InitializeStatusEffect(effect, definition);

  if (data->onInitializeStatusEffectFeedback) data->onInitializeStatusEffectFeedback->Play();
  if (data->onHitVFX) data->onHitVFX->Play();

  // The cap is per effect. With room for 2 more, a request for 5 adds 2; at the cap none are
  // added, yet the feedback has played and OnSEApplied is still raised.
  const int added = std::min(stacksToAdd, kMaxStacks - data->TotalStacks());
  if (added > 0) {
    // Stacks added together share one expiry, while older stacks keep theirs, so a new hit does
    // not prolong them.
    const float expiry = Time::Now() + definition->GetDuration();
    data->stackExpirationTimes.insert(data->stackExpirationTimes.end(), added, expiry);
  }
  // The extra stack may enter a new effect into the table, so `data` is not used past here.
  if (applyAfterEffects) OnStackAppliedAfterEffect();
  // The count is read afresh, because the extra stack may have been of this same effect; its own
  // event has then gone out before this one.
  OnSEApplied.Raise({GetStatusEffectStacks(effect), effect});
}

// Gives an enemy a chance of one further stack of a random effect. That stack is applied with
// `applyAfterEffects` false, so it cannot roll for another and the recursion ends after one level.
void StatusEffectHandler::OnStackAppliedAfterEffect() {
  if (!_isEnemy) return;
  const auto global = GlobalSpecialStatsManager::Instance;
  const float chance = global ? global->GetSpecialStatValue(SpecialStat::RandomExtraSE) : 0;
  if (chance > 0 && Random::Value() < chance) ApplyStatusEffect(GetRandomSE(), 1, false);
}

StatusEffect StatusEffectHandler::GetRandomSE() {
  static constexpr StatusEffect kDrawn[] = {StatusEffect::Burn, StatusEffect::Freeze,
                                            StatusEffect::Break};
  return kDrawn[Random::Range(0, 3)];
}

// Raises OnSERemoved with 0 stacks even when the unit did not have the effect.
void StatusEffectHandler::RemoveAllStacks(StatusEffect effect) {
  RemoveStatusEffect(effect);
  OnSERemoved.Raise({0, effect});
}

void StatusEffectHandler::RemoveAllSE() {
  // ActiveEffects returns a copy, so the removals and their listeners may change the table while
  // the loop runs.
  for (const StatusEffect effect : ActiveEffects()) RemoveAllStacks(effect);
}

// The silent counterpart of RemoveAllStacks: listeners of OnSERemoved hear nothing of it.
void StatusEffectHandler::CleanseStatusEffect(StatusEffect effect) {
  if (StatusEffectData* data = Find(effect)) data->stackExpirationTimes.clear();
  RemoveStatusEffect(effect);
}

// Deals the ticks that the stacks still had to come as one blow, then removes the effect. With
// ticks 2 s apart and the last one at 10 s, stacks that end at 15 s and 13 s give floor(2.5) +
// floor(1.5) = 3 ticks, and the damage is the intensity of 3 stacks.
void StatusEffectHandler::TriggerAllStacks(StatusEffect effect) {
  const StatusEffectData* data = Find(effect);
  if (!data) return;
  int ticks = 0;
  for (const float expiry : data->stackExpirationTimes) {
    ticks += std::max(
        0, static_cast<int>(std::floor((expiry - _lastUpdatedOnTickTime) / kTimeBetweenTicks)));
  }
  // Copied out of the slot first: the blow may kill the unit, and HandleDeath then resets the slot
  // that `data` points to.
  const Ref<StatusEffectSO> definition = data->statusEffectSO;
  const Ref<SceneObject> tickVFX = data->tickVFX;
  const Ref<FeedbackPlayer> tickFeedback = data->onTickDamageFeedback;
  TakeOnTickDamage(definition->GetIntensity(ticks), effect, *definition);
  RemoveAllStacks(effect);
  // If the blow killed the unit, its visuals are already hidden and its routines stopped; a new
  // routine would show the tick on a dead unit.
  if (!IsDead()) StartRoutine(ShowTick(tickVFX, tickFeedback));
}

// ---- Queries ----

int StatusEffectHandler::GetStatusEffectStacks(StatusEffect effect) const {
  const StatusEffectData* data = Find(effect);
  return data ? data->TotalStacks() : 0;
}

int StatusEffectHandler::NStatusEffects() const {
  // Slots are emptied and reused, not erased, so the count is the table's size less the free ones:
  // 4 slots with 1 free make 3 effects.
  return static_cast<int>(_activeStatusEffects.size() - _freeSlots.size());
}

StatusEffect StatusEffectHandler::GetMostIntenseStatusEffect() const {
  StatusEffect most = StatusEffect::None;
  int mostStacks = 0;
  for (const Slot& slot : _activeStatusEffects) {
    // The strict comparison lets the earlier slot win a tie, and an effect with 0 stacks is not
    // chosen.
    if (slot.effect != StatusEffect::None && slot.data.TotalStacks() > mostStacks) {
      most = slot.effect;
      mostStacks = slot.data.TotalStacks();
    }
  }
  return most;
}

// The bonuses are added up before they multiply: a raw 10 with bonuses of 0.2 and 0.1 gives 10 *
// 1.3 = 13. A hero, or a game without the global manager, gets the raw value.
float StatusEffectHandler::GetModIntensity(StatusEffect effect, int stacks) const {
  const float raw = statusEffectsList->GetStatusEffectSO(effect)->GetIntensity(stacks);
  const auto global = GlobalSpecialStatsManager::Instance;
  if (!_isEnemy || !global) return raw;
  const auto bonus = [&](SpecialStat stat, bool holds) {
    const float value = global->GetSpecialStatValue(stat);
    return value > 0 && holds ? value : 0;
  };
  const bool broken = HasStatusEffect(StatusEffect::Break);
  float extra = 0;
  // Both need Break: the burn bonus is named after freeze, but break is what it asks for.
  if (effect == StatusEffect::Poison) extra += bonus(SpecialStat::BeakPoisonDamage, broken);
  if (effect == StatusEffect::Burn) extra += bonus(SpecialStat::FreezeBurnDamage, broken);
  // The effect asked about counts too when it is active, so two others beside it are enough.
  extra += bonus(SpecialStat::SE3ExtraEffect, NStatusEffects() >= 3);
  return raw * (1 + extra);
}

// ---- The table ----

const StatusEffectHandler::StatusEffectData* StatusEffectHandler::Find(StatusEffect effect) const {
  if (effect == StatusEffect::None) return nullptr;
  for (const Slot& slot : _activeStatusEffects) {
    if (slot.effect == effect) return &slot.data;
  }
  return nullptr;
}

StatusEffectHandler::StatusEffectData* StatusEffectHandler::Find(StatusEffect effect) {
  // Casting the const away is allowed because this overload is only reached through a non-const
  // handler.
  return const_cast<StatusEffectData*>(std::as_const(*this).Find(effect));
}

std::vector<StatusEffect> StatusEffectHandler::ActiveEffects() const {
  std::vector<StatusEffect> effects;
  for (const Slot& slot : _activeStatusEffects) {
    if (slot.effect != StatusEffect::None) effects.push_back(slot.effect);
  }
  return effects;
}

// The caller must have checked that the effect has no slot yet, since Find would stop at the first
// of two. The returned reference points into the vector and may dangle once another new effect
// makes it grow.
StatusEffectHandler::StatusEffectData& StatusEffectHandler::InitializeStatusEffect(
    StatusEffect effect, Ref<StatusEffectSO> definition) {
  StatusEffectData data;
  data.statusEffectSO = definition;
  if (definition->DurationEffectPrefab) {
    data.initialVFX = GetOrCreateVFX(definition->DurationEffectPrefab);
    data.initialVFX->SetActive(true);
  }
  if (definition->OnStatusEffectAppliedFeedbacks) {
    data.onInitializeStatusEffectFeedback =
        GetOrCreateFeedbackPlayer(effect, false, definition->OnStatusEffectAppliedFeedbacks, false);
  }
  // Unlike the other two visuals, this one stays hidden until ShowTick.
  if (definition->TickEffectPrefab) data.tickVFX = GetOrCreateVFX(definition->TickEffectPrefab);
  if (definition->OnTickDamageFeedbacks) {
    data.onTickDamageFeedback =
        GetOrCreateFeedbackPlayer(effect, true, definition->OnTickDamageFeedbacks, false);
  }
  if (definition->OnHitEffectParticlesPrefab) {
    data.hitVFX = GetOrCreateVFX(definition->OnHitEffectParticlesPrefab);
    data.hitVFX->SetActive(true);
    data.onHitVFX = data.hitVFX->GetComponentInChildren<ParticleSystem>();
  }

  int index = static_cast<int>(_activeStatusEffects.size());
  if (_freeSlots.empty()) {
    _activeStatusEffects.emplace_back();
  } else {
    index = _freeSlots.back();
    _freeSlots.pop_back();
  }
  _activeStatusEffects[index] = {effect, std::move(data)};
  return _activeStatusEffects[index].data;
}

// Kept per template, so an effect that returns reuses its object instead of making another. A new
// object starts hidden and the caller decides when to show it.
Ref<SceneObject> StatusEffectHandler::GetOrCreateVFX(const Template& vfx) {
  if (const auto cached = vfxCache.find(vfx); cached != vfxCache.end()) return cached->second;
  const Ref<SceneObject> spawnPoint = _vfxSpawnPosition ? _vfxSpawnPosition : GetObject();
  const Ref<SceneObject> made = Instantiate(vfx, spawnPoint->Position(), spawnPoint, 0.0f);
  made->SetActive(false);
  vfxCache[vfx] = made;
  return made;
}

Ref<FeedbackPlayer> StatusEffectHandler::GetOrCreateFeedbackPlayer(StatusEffect effect,
                                                                   bool isOnTickFeedbacks,
                                                                   const Template& feedback,
                                                                   bool isOnMaxTicksFeedback) {
  auto& players = isOnMaxTicksFeedback ? onMaxTicksFeedbackPlayersDict
                  : isOnTickFeedbacks  ? onTickFeedbackPlayersDict
                                       : feedbackPlayersDict;
  if (const auto found = players.find(effect); found != players.end()) return found->second;
  // The chains work on the unit's figure; a unit drawn otherwise goes without them.
  const Ref<SceneObject> graphics = Owner().Find("CharacterGFX");
  Ref<FeedbackPlayer> player;
  if (graphics) {
    player =
        Instantiate(feedback, graphics)->GetComponentInChildren<FeedbackPlayer>(Inactive::Include);
  }
  // An empty result is stored too, so a unit without the figure is searched once per effect and
  // table, not at each application.
  players[effect] = player;
  return player;
}

bool StatusEffectHandler::IsDead() const {
  if (health) return health->IsDead();
  return myTarget && myTarget->IsDead();
}

// ---- The update step ----

void StatusEffectHandler::StartUpdater() {
  // OnEnable makes another attempt when the unit becomes active.
  if (!Owner().IsActiveInHierarchy()) return;
  updater = StartRoutine(StatusEffectUpdater());
}

// With an update every 0.5 s and ticks 2 s apart, `updatesPerTick` is 4: the first tick falls in
// the fourth pass, about 1.5 s after the start, and the others follow every 2 s. The division is
// rounded down, so an update every 0.3 s gives 6 passes and a tick about every 1.8 s.
Routine StatusEffectHandler::StatusEffectUpdater() {
  const int updatesPerTick = static_cast<int>(std::floor(kTimeBetweenTicks / _updateSETimer));
  int step = 0;
  // As if a tick had come 2 s before the first one, so that triggering stacks before it counts
  // from then and not from whatever an earlier life left.
  _lastUpdatedOnTickTime =
      Time::Now() + static_cast<float>(updatesPerTick - 1) * _updateSETimer - kTimeBetweenTicks;
  while (true) {
    // Expired stacks go first, so that they add neither to the modifiers nor to the damage of this
    // pass.
    UpdateStacks();
    UpdateDurationStatusEffects();
    step = (step + 1) % updatesPerTick;
    if (step == 0) {
      UpdateTickEffects();
      _lastUpdatedOnTickTime = Time::Now();
    }
    CleansePendingSE();
    co_await Seconds(_updateSETimer);
  }
}

void StatusEffectHandler::UpdateStacks() {
  const float now = Time::Now();
  _tempEffectsToRemove.clear();
  for (const StatusEffect effect : ActiveEffects()) {
    // A listener of an earlier effect may have changed the table.
    StatusEffectData* data = Find(effect);
    if (!data) continue;
    std::erase_if(data->stackExpirationTimes, [now](float expiry) { return expiry <= now; });
    const int remaining = data->TotalStacks();
    // Compared with the count at the previous pass, not with the one before the erase. If 3 were
    // seen then, 1 expired and 2 were added since, the count is 4 and no loss is reported; if 2
    // expired and 1 was added, it is 2 and listeners are told.
    const bool fell = remaining < data->lastAppliedNStacks;
    data->lastAppliedNStacks = remaining;
    if (remaining == 0) _tempEffectsToRemove.push_back(effect);
    if (fell) OnSERemoved.Raise({remaining, effect});
  }
  for (const StatusEffect effect : _tempEffectsToRemove) {
    const StatusEffectData* data = Find(effect);
    // Checked again because a listener above may have given the effect new stacks, or removed it
    // already.
    if (data && data->TotalStacks() == 0) RemoveStatusEffect(effect);
  }
}

void StatusEffectHandler::UpdateDurationStatusEffects() {
  if (!tempStats) return;
  for (const Slot& slot : _activeStatusEffects) {
    if (!IsDurationStatusEffect(slot.effect)) continue;
    const float value = GetModIntensity(slot.effect, slot.data.TotalStacks());
    if (slot.effect == StatusEffect::Break) {
      // The modifier lasts one update interval and is renewed by the next pass. It therefore
      // follows the number of stacks and lapses by itself once the effect is gone, with nothing to
      // undo on removal.
      tempStats->AddTimedMod(Stat::ExtraDamageReceived, value, _updateSETimer, true);
    } else {
      tempStats->AddTimedMod(Stat::MovementSpeed, value, _updateSETimer, false);
    }
  }
}

void StatusEffectHandler::UpdateTickEffects() {
  for (const StatusEffect effect : ActiveEffects()) {
    // A tick before it may have killed the unit, which empties the table.
    if (IsDurationStatusEffect(effect) || !HasStatusEffect(effect)) continue;
    StartRoutine(ApplyOnTickEffect(effect));
  }
}

Routine StatusEffectHandler::ApplyOnTickEffect(StatusEffect effect) {
  const StatusEffectData* data = Find(effect);
  if (!data) co_return;
  // Taken before the damage, as a death resets the slot.
  const Ref<StatusEffectSO> definition = data->statusEffectSO;
  const Ref<SceneObject> tickVFX = data->tickVFX;
  const Ref<FeedbackPlayer> tickFeedback = data->onTickDamageFeedback;
  TakeOnTickDamage(GetModIntensity(effect, data->TotalStacks()), effect, *definition);
  if (IsDead()) co_return;
  co_await ShowTick(tickVFX, tickFeedback);
}

// Both arguments are taken by value: the coroutine keeps its own copies across the wait, while the
// effect's slot may be reset or reused in the meantime.
Routine StatusEffectHandler::ShowTick(Ref<SceneObject> tickVFX, Ref<FeedbackPlayer> feedback) {
  if (tickVFX) tickVFX->SetActive(true);
  if (feedback) feedback->Play();
  co_await Seconds(kTickVisualSeconds);
  Hide(tickVFX);
}

void StatusEffectHandler::TakeOnTickDamage(float damage, StatusEffect effect,
                                           const StatusEffectSO& definition) {
  // The fraction is cut off, not rounded: 3.9 deals 3 and 0.9 deals nothing.
  const int dealt = static_cast<int>(damage);
  // A tick of nothing would float a 0, and a negative one would heal.
  if (dealt <= 0 || !myTarget) return;
  // Tick numbers are damage numbers, which the player may have switched off.
  if (!settings) settings = FindOfType<SettingsManager>();
  // Without a settings manager the numbers are shown.
  const bool showNumbers = !settings || settings->ShouldSpawnDamagePopups();
  const auto hurt = [&](ITargetable& unit) {
    unit.OnAttacked(dealt, false);
    if (definition.OnTickDamagePopup && showNumbers) {
      definition.OnTickDamagePopup->Spawn(unit.GetDamagePopupLocation(), static_cast<float>(dealt));
    }
    if (const auto tracker = RunDamageTracker::Instance) {
      tracker->LogDamageStatusEffect(unit, dealt, effect);
    }
  };
  const float radius = definition.GetAreaOfEffect();
  // Taken before the first blow: a death may run other queries over the shared buffer.
  const TargetList around =
      radius > 0 ? UtilsClass::GetTargetsInArea(myTarget->GetGroundLocation(), radius)
                 : TargetList();
  const Ref<ITargetable> self = myTarget;
  hurt(*self);
  for (const Ref<ITargetable>& unit : around) {
    // The search may return the unit itself, which has already had its blow, and an earlier blow
    // may have killed a neighbour.
    if (unit && unit != self && !unit->IsDead()) hurt(*unit);
  }
}

// ---- Removal ----

void StatusEffectHandler::RemoveStatusEffect(StatusEffect effect) {
  const auto slot = std::ranges::find(_activeStatusEffects, effect, &Slot::effect);
  // None marks a free slot, so a search for it can succeed; without this test a free slot would
  // enter the free list twice and later be given to two effects.
  if (effect == StatusEffect::None || slot == _activeStatusEffects.end()) return;
  StatusEffectData& data = slot->data;
  Hide(data.initialVFX);
  Hide(data.hitVFX);
  Hide(data.tickVFX);
  Silence(data.onInitializeStatusEffectFeedback);
  Silence(data.onTickDamageFeedback);
  *slot = Slot();
  _freeSlots.push_back(static_cast<int>(slot - _activeStatusEffects.begin()));
  Silence(feedbackPlayersDict.value_or(effect, {}));
  Silence(onTickFeedbackPlayersDict.value_or(effect, {}));
}

void StatusEffectHandler::CleansePendingSE() {
  for (const StatusEffect effect : _statusEffectsToCleanse) CleanseStatusEffect(effect);
  _statusEffectsToCleanse.clear();
  CleanseMaxTickSE();
}

void StatusEffectHandler::CleanseMaxTickSE() {
  for (const auto& [effect, player] : onMaxTicksFeedbackPlayersDict) Silence(player);
}

// Goes through the cleanse, so no OnSERemoved is raised for the lost effects. The visuals are
// hidden before the routines stop, because a stopped ShowTick no longer hides its own.
void StatusEffectHandler::HandleDeath() {
  const auto active = ActiveEffects();
  _statusEffectsToCleanse.insert(_statusEffectsToCleanse.end(), active.begin(), active.end());
  CleansePendingSE();
  StopAllRoutines();
}

void StatusEffectHandler::HandleRevived() {
  // Stopping first makes sure that two updaters do not run side by side, which would double the
  // ticks.
  StopAllRoutines();
  StartUpdater();
}

// ---- Developer hooks ----

void StatusEffectHandler::TestHeroReceivesPower() {
  static constexpr Stat kPowers[] = {Stat::PoisonPower, Stat::BreakPower, Stat::FreezePower,
                                     Stat::BurnPower};
  // The values 1 to 4 pick from the table at one less, so 2 gives BreakPower; 0, which Start sets,
  // does nothing.
  if (_isEnemy || !tempStats || _debugActiveEffect < 1 || _debugActiveEffect > 4) return;
  tempStats->AddTimedMod(kPowers[_debugActiveEffect - 1], 300, 99, true);
}

void StatusEffectHandler::TestReceiveEffect() {
  const auto effect = static_cast<StatusEffect>(_debugActiveEffect);
  if (effect != StatusEffect::None) ApplyStatusEffect(effect, 2, true);
}

void StatusEffectHandler::TestReceiveEffectFixed() {
  // The request still passes through the cap in ApplyStatusEffect.
  ApplyStatusEffect(StatusEffect::Freeze, 11, true);
}

}  // namespace keepward
