#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

class ActionScheduler;
class EffectStrategy;
class SkillCooldownStore;
class SkillData;
class SkillSO;
class SkillUpgradesCollection;
class StatsSystem;

/// One skill slot of a caster (the hero, an enemy, a boss), on a child of the caster's object. It
/// casts its skill: builds the cast's record, lets the targeting find the point and the targets,
/// passes them through the filters, starts every effect, and starts the cooldown in the caster's
/// `SkillCooldownStore` once the last effect has reported. The HUD's slot follows its events.
class SkillManager final : public Component {
 public:
  void SetUpSkill(Ref<SkillSO> newSkill);
  Ref<SkillSO> GetSkill() const { return skill; }

  /// Starts a cast, with the slot's owner as caster whatever `user` says. While the last cast
  /// aims, a use confirms it at once instead. False when refused: cooling down, or the previous
  /// cast's effects still run (which cancels that cast).
  bool Use(Ref<SceneObject> user, bool quickCast);
  /// Calls off a cast that is aiming; nothing otherwise.
  void CancelCast();
  /// Marks the last cast cancelled, so that its effects may stop early.
  void Cancel();
  /// The last cast is aiming.
  bool IsCasting() const;
  /// Effects that relics and visual upgrades add to every later cast of this slot.
  void AddExtraEffects(const std::vector<Ref<EffectStrategy>>& effects);
  /// 0.5 halves the cooldown, for an enemy that holds the same skill twice.
  void ModifyCooldownMultiplier(float value) { _skillCooldownMultiplier = value; }
  /// The skill's cooldown for this owner: its row, the owner's SkillsCooldown stat and the
  /// upgrades, times the slot's multiplier.
  float GeUpgradedCooldown() const;
  /// Finish reports still expected from the last cast's effects.
  int GetPendingEffectsToFinish() const { return pendingEffectsToFinish; }
  std::shared_ptr<SkillData> GetLastSkillData() const { return lastSkillData; }
  Ref<SceneObject> GetUser() const { return user; }

  /// None while the slot is empty.
  Ref<SkillSO> skill;
  /// False on the hero's slots: an accepted use then starts a cooldown of one second at once, so
  /// that a quick second press cannot cast again.
  bool _isAutoCast = false;

  /// The slot got its skill.
  Event<> OnSkillActivated;
  /// A cast starts.
  Event<> OnSkillUsed;
  /// A use was refused, for the skill still cools down.
  Event<> OnSkillNotUsed;
  /// A cast ended: its effects are done, its aim was called off, or it found nothing.
  Event<> OnSkillEffectFinished;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  std::shared_ptr<SkillData> SetUpSkillData() const;
  void TargetAquired(const std::shared_ptr<SkillData>& data, float cooldown);
  void EffectFinished(const Ref<SkillSO>& castSkill, float cooldown);
  void HandleLevelUp();
  void ReadExtraCooldown();

  std::vector<Ref<EffectStrategy>> extraEffectStrategies;
  std::shared_ptr<SkillData> lastSkillData;
  int pendingEffectsToFinish = 0;
  Ref<SceneObject> user;
  Ref<SkillUpgradesCollection> skillUpgradesCollection;
  Ref<ActionScheduler> actionScheduler;
  Ref<StatsSystem> stats;
  Ref<SkillCooldownStore> cooldownStore;
  float skillsExtraCooldown = 0;
  float _skillCooldownMultiplier = 1;

  DESIGNER_FIELDS(SkillManager, skill, _isAutoCast, _skillCooldownMultiplier)
};

}  // namespace keepward
