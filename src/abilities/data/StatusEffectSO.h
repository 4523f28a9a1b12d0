#pragma once

#include "core/master_data/AbilityRows.h"
#include "engine/animation/DamageNumberPool.h"
#include "engine/content/Definition.h"
#include "engine/content/Template.h"

namespace keepward {

/// One of the status effects that stack: its numbers, the first row of `StatusEffectsDB` with its
/// id, and how it looks and sounds on a unit. Every look may be left out.
class StatusEffectSO final : public Definition {
 public:
  StatusEffect GetStatusEffect() const { return effectDB.StatusEffect; }
  /// The stat of whoever applies it.
  Stat GetStat() const { return effectDB.Stat; }
  /// The stat of whoever receives it, taken off the other.
  Stat GetResisStat() const { return effectDB.ResisStat; }
  /// The splash radius of its ticks, on the ground; 0 for none.
  float GetAreaOfEffect() const { return effectDB.AoE; }
  /// How long each stack lasts, with what relics add for the run.
  float GetDuration() const;
  /// Damage of a tick, or the value of the modifier, for that many stacks.
  float GetIntensity(int level) const { return effectDB.IntensityPerStack * level; }
  float GetIntensityPerStack() const { return effectDB.IntensityPerStack; }
  /// The game ticks every 2 s whatever the row says.
  float GetTimeBetweenTicks() const { return effectDB.TimeBetweenTicks; }
  float GetChance(int level) const { return effectDB.ChancePerLevel * level; }

  std::string StatusEffectId;
  /// Played on the unit at every application.
  Template OnHitEffectParticlesPrefab;
  /// Shown on the unit for a second after every tick.
  Template TickEffectPrefab;
  /// Shown on the unit while it has the effect.
  Template DurationEffectPrefab;
  Ref<DamageNumberPool> OnTickDamagePopup;
  /// Feedback chains, made under the unit's "CharacterGFX".
  Template OnStatusEffectAppliedFeedbacks;
  Template OnTickDamageFeedbacks;
  Template OnMaxTicksRelicEffect;

 private:
  void OnLoaded() override;

  StatusEffectsDB effectDB;

  DESIGNER_FIELDS(StatusEffectSO, StatusEffectId, OnHitEffectParticlesPrefab, TickEffectPrefab,
                  DurationEffectPrefab, OnTickDamagePopup, OnStatusEffectAppliedFeedbacks,
                  OnTickDamageFeedbacks, OnMaxTicksRelicEffect)
};

}  // namespace keepward
