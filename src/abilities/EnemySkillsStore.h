#pragma once

#include <vector>

#include "abilities/SkillCooldownStore.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class EnemyAI;
class EnemyAttack;
class SkillManager;
class SkillSO;

/// Casts an enemy's or a boss's skills by itself: each waits its initial delay, then is cast
/// whenever its cooldown ends, once the unit's current attack is over; a cast that ends without a
/// cooldown (cancelled, or with nothing to aim at) is tried again a second later. A skill held by
/// two slots casts from the first with half the cooldown. Bosses get their skills at spawn and then
/// call `GrantSkills`.
class EnemySkillsStore final : public Component {
 public:
  void GrantSkills();
  void UseSkill(Ref<SkillSO> skill);
  void AssignSkillsToSlots();
  /// One delay for each skill: those set, then 5 seconds more for each further one.
  void PrepareInitialCooldowns();
  void InitializeIfNeeded();
  void InitiateSkills();

  /// Seconds before the first cast of the first, second, ... skill.
  std::vector<float> _initialCooldowns{5, 10};
  /// False stops the skills near the castle.
  bool _canCastWhenCloseToCastle = true;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void HandleCooldownCompleted(const SkillCooldownStore::OnCooldownCompletedArgs& args);
  void HandleSkillEffectFinished(const Ref<SkillManager>& slot);
  void HandleCloseToCastle();
  bool IsUnitDead() const;
  static Routine Cast(Ref<EnemySkillsStore> self, Ref<SkillSO> skill);

  Ref<SkillCooldownStore> cooldownStore;
  OrderedMap<Ref<SkillSO>, Ref<SkillManager>> equippedSkills;
  /// The slots already listened to.
  std::vector<Ref<SkillManager>> heardSlots;
  bool _areSkillsInitialized = false;
  /// It has been active before, so that a later activation is a new life out of the pool.
  bool hasLived = false;
  Ref<EnemyAttack> _enemyAttack;
  Ref<EnemyAI> _enemyAI;

  DESIGNER_FIELDS(EnemySkillsStore, _initialCooldowns, _canCastWhenCloseToCastle)
};

}  // namespace keepward
