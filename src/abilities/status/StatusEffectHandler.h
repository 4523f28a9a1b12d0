#pragma once

#include <vector>

#include "abilities/data/StatusEffectsListSO.h"
#include "core/types/StatusEffect.h"
#include "engine/content/Template.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;
class HealthSystem;
class ITargetable;
class ParticleSystem;
class SettingsManager;
class TemporaryStatModifiers;

/// Keeps the stacks of poison, break, burn and freeze on a unit, each stack with its own expiry.
/// Every half second stacks expire and break and freeze renew their short modifiers; every two
/// seconds poison and burn hurt. It shows each effect's looks on the unit while it lasts, and
/// forgets everything when the unit dies. Nothing of it is saved.
class StatusEffectHandler final : public Component {
 public:
  /// An effect, and how many stacks of it the unit now has.
  struct OnSEStacksArgs {
    int NStacks = 0;
    keepward::StatusEffect StatusEffect = keepward::StatusEffect::None;

    bool operator==(const OnSEStacksArgs&) const = default;
  };

  /// One active effect on this unit.
  struct StatusEffectData {
    Ref<StatusEffectSO> statusEffectSO;
    /// One game time for each stack.
    std::vector<float> stackExpirationTimes;
    /// The count that the last expiry pass left.
    int lastAppliedNStacks = 0;
    Ref<SceneObject> initialVFX;
    Ref<SceneObject> tickVFX;
    Ref<FeedbackPlayer> onInitializeStatusEffectFeedback;
    Ref<FeedbackPlayer> onTickDamageFeedback;
    Ref<SceneObject> hitVFX;
    Ref<ParticleSystem> onHitVFX;

    int TotalStacks() const { return static_cast<int>(stackExpirationTimes.size()); }
  };

  static constexpr int kMaxStacks = 20;
  static constexpr float kTimeBetweenTicks = 2;

  /// Adds stacks up to the cap of 20. `applyAfterEffects` lets an enemy win a random extra stack.
  /// Nothing happens to a dead unit.
  void ApplyStatusEffect(StatusEffect effect, int stacksToAdd, bool applyAfterEffects);
  /// Also for an effect that is not active, which still reports 0 stacks.
  void RemoveAllStacks(StatusEffect effect);
  void RemoveAllSE();
  /// Deals at once what the remaining stacks would still tick, then removes them.
  void TriggerAllStacks(StatusEffect effect);
  /// Drops the effect without a word.
  void CleanseStatusEffect(StatusEffect effect);

  static bool IsDurationStatusEffect(StatusEffect effect) {
    return effect == StatusEffect::Break || effect == StatusEffect::Freeze;
  }
  bool HasStatusEffect(StatusEffect effect) const { return Find(effect) != nullptr; }
  int GetStatusEffectStacks(StatusEffect effect) const;
  int GetSeNStacks(StatusEffect effect) const { return GetStatusEffectStacks(effect); }
  bool HasMaxStacks(StatusEffect effect) const {
    return GetStatusEffectStacks(effect) >= kMaxStacks;
  }
  int NStatusEffects() const;
  /// The effect with the most stacks, the first met on ties, or `None`.
  StatusEffect GetMostIntenseStatusEffect() const;
  /// The damage of a tick, or the value of a modifier, for that many stacks on this unit.
  float GetModIntensity(StatusEffect effect, int stacks) const;

  /// This unit's copy of a feedback chain for the effect, made under "CharacterGFX" on first use.
  Ref<FeedbackPlayer> GetOrCreateFeedbackPlayer(StatusEffect effect, bool isOnTickFeedbacks,
                                                const Template& feedback,
                                                bool isOnMaxTicksFeedback);

  /// For trying effects out by hand.
  void TestHeroReceivesPower();
  void TestReceiveEffect();
  void TestReceiveEffectFixed();

  Event<const OnSEStacksArgs&> OnSEApplied;
  Event<const OnSEStacksArgs&> OnSERemoved;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void CheckContent() const override;

 private:
  /// The active effects in the order in which they came, a freed place going to the next.
  struct Slot {
    StatusEffect effect = StatusEffect::None;
    StatusEffectData data;
  };

  const StatusEffectData* Find(StatusEffect effect) const;
  StatusEffectData* Find(StatusEffect effect);
  std::vector<StatusEffect> ActiveEffects() const;
  StatusEffectData& InitializeStatusEffect(StatusEffect effect, Ref<StatusEffectSO> definition);
  Ref<SceneObject> GetOrCreateVFX(const Template& vfx);
  bool IsDead() const;

  void StartUpdater();
  Routine StatusEffectUpdater();
  void UpdateStacks();
  void UpdateDurationStatusEffects();
  void UpdateTickEffects();
  Routine ApplyOnTickEffect(StatusEffect effect);
  Routine ShowTick(Ref<SceneObject> tickVFX, Ref<FeedbackPlayer> feedback);
  void TakeOnTickDamage(float damage, StatusEffect effect, const StatusEffectSO& definition);
  void OnStackAppliedAfterEffect();
  static StatusEffect GetRandomSE();

  void RemoveStatusEffect(StatusEffect effect);
  void CleansePendingSE();
  void CleanseMaxTickSE();
  void HandleDeath();
  void HandleRevived();

  Ref<SceneObject> _vfxSpawnPosition;
  float _updateSETimer = 0.5f;

  std::vector<Slot> _activeStatusEffects;
  std::vector<int> _freeSlots;
  Ref<StatusEffectsListSO> statusEffectsList;
  Ref<TemporaryStatModifiers> tempStats;
  Ref<ITargetable> myTarget;
  Ref<HealthSystem> health;
  Ref<SettingsManager> settings;
  OrderedMap<Template, Ref<SceneObject>> vfxCache;
  OrderedMap<StatusEffect, Ref<FeedbackPlayer>> feedbackPlayersDict;
  OrderedMap<StatusEffect, Ref<FeedbackPlayer>> onTickFeedbackPlayersDict;
  OrderedMap<StatusEffect, Ref<FeedbackPlayer>> onMaxTicksFeedbackPlayersDict;
  float _lastUpdatedOnTickTime = 0;
  bool _isEnemy = false;
  std::vector<StatusEffect> _tempEffectsToRemove;
  int _debugActiveEffect = 0;
  std::vector<StatusEffect> _statusEffectsToCleanse;
  RoutineHandle updater;

  DESIGNER_FIELDS(StatusEffectHandler, _vfxSpawnPosition, _updateSETimer, _debugActiveEffect)
};

}  // namespace keepward
