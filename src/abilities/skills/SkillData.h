#pragma once

#include <functional>
#include <vector>

#include "core/master_data/AbilityKinds.h"
#include "core/movement/IAction.h"
#include "core/types/SkillStat.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

class ITargeter;
class SkillSO;

/// The units that a cast acts on. Areas and filters are asked anew each time the sequence is
/// enumerated, with the points that the targeting fixed: an effect that reads its targets twice
/// queries twice, and a unit that has become untargetable in between drops out.
class TargetSequence {
 public:
  using Source = std::function<std::vector<Ref<SceneObject>>()>;

  /// None at all.
  TargetSequence() = default;
  /// Always the same units.
  TargetSequence(std::vector<Ref<SceneObject>> fixed)  // NOLINT(google-explicit-constructor)
      : source([fixed = std::move(fixed)] { return fixed; }) {}
  explicit TargetSequence(Source source) : source(std::move(source)) {}

  /// Runs the queries and tests now.
  std::vector<Ref<SceneObject>> Enumerate() const {
    return source ? source() : std::vector<Ref<SceneObject>>{};
  }

 private:
  Source source;
};

/// The record of one cast of a skill, handed to its targeting, its filters and its effects. It is
/// the caster's current action while it lasts, though another action does not stop it.
class SkillData final : public Object, public IAction {
 public:
  /// Empty stats and modifiers, every flag off.
  explicit SkillData(Ref<SceneObject> user) : user(user) {}

  /// 0 for a value that was never set.
  float GetSkillStat(SkillStat stat) const { return stats.value_or(stat, 0); }
  void SetUpSkillStat(SkillStat stat, float value) { stats[stat] = value; }
  /// 0 for a modifier that was never set; above 0 switches it on.
  float GetSkillMod(SkillMod mod) const { return mods.value_or(mod, 0); }
  void SetUpSkillMod(SkillMod mod, float value) { mods[mod] = value; }
  /// Adds to the value held, 0 when there is none.
  void AddSkillMod(SkillMod mod, float value);

  /// The caster's attacker, if it has one.
  Ref<ITargeter> GetTargeter() const;
  /// Cancelled, or the caster is dead and the cast may not go on without him. A caster that is no
  /// attacker counts as alive.
  bool IsCancelled() const;
  void CancelSkill() { cancelled = true; }

  /// Runs the routine on the caster, where it goes on until the caster's object is deactivated or
  /// destroyed; disabling any of its components does not stop it. Nothing runs, and an empty
  /// handle comes back, when the caster is gone or inactive.
  RoutineHandle StartRoutine(Routine routine) const;

  /// A cast is not stopped when its caster starts another action.
  void Cancel() override {}

  Ref<SkillSO> GetSkill() const { return skill; }
  void SetSkill(Ref<SkillSO> value) { skill = value; }
  Ref<SceneObject> GetUser() const { return user; }
  /// Enumerates the target sequence: every call runs its queries and filters again.
  std::vector<Ref<SceneObject>> GetTargets() const { return targets.Enumerate(); }
  const TargetSequence& GetTargetSequence() const { return targets; }
  void SetTargets(TargetSequence value) { targets = std::move(value); }
  void SetTargets(std::vector<Ref<SceneObject>> fixed) {
    targets = TargetSequence(std::move(fixed));
  }
  Vec2 GetTargetedPoint() const { return targetedPoint; }
  void SetTargetedPoint(Vec2 value) { targetedPoint = value; }
  /// Whether it is in its aiming phase.
  bool IsCasting() const { return isCasting; }
  void StartCasting() { isCasting = true; }
  void FinishCasting() { isCasting = false; }
  /// The aim ends at once where it points, without waiting for a release.
  bool ShouldUseQuickCast() const { return quickCast; }
  void SetQuickCast(bool value) { quickCast = value; }
  bool CanCastDead() const { return canCastDead; }
  void SetCancastDead(bool value) { canCastDead = value; }

 private:
  Ref<SkillSO> skill;
  Ref<SceneObject> user;
  Vec2 targetedPoint{0};
  TargetSequence targets;
  bool cancelled = false;
  bool isCasting = false;
  bool quickCast = false;
  bool canCastDead = false;
  OrderedMap<SkillStat, float> stats;
  OrderedMap<SkillMod, float> mods;
};

}  // namespace keepward
