/*
 * Turns the ends of cooldowns into casts. Each skill found on the child slots gets a timer in the
 * unit's `SkillCooldownStore`; its completion leads to `UseSkill`, whose routine waits out the
 * attack and calls the slot's `Use`. The slot's finish event closes the loop: either the slot has
 * started the next cooldown, or a short one is started here. Slots must be assigned and delays
 * prepared before the timers start, since skills and delays are matched by position.
 */
#include "abilities/EnemySkillsStore.h"

#include "abilities/SkillManager.h"
#include "abilities/data/SkillSO.h"
#include "core/util/CustomDebug.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyAttack.h"

namespace keepward {

void EnemySkillsStore::Awake() {
  _enemyAttack = GetComponent<EnemyAttack>();
  _enemyAI = GetComponent<EnemyAI>();
  if (_enemyAI) _enemyAI->OnCloseToCastle.Subscribe(this, &EnemySkillsStore::HandleCloseToCastle);
  cooldownStore = GetComponent<SkillCooldownStore>();
  if (cooldownStore) {
    cooldownStore->OnCooldownCompleted.Subscribe(this, &EnemySkillsStore::HandleCooldownCompleted);
  }
  AssignSkillsToSlots();
  PrepareInitialCooldowns();
}

// With no skills yet, nothing starts here and the flag stays false, so a later `GrantSkills` can
// still start the timers.
void EnemySkillsStore::Start() { InitializeIfNeeded(); }

// A unit back from its pool may have lost a cooldown while it died, was barred at the castle or
// had its cast cut off; without a timer such a skill would never be cast again.
void EnemySkillsStore::OnEnable() {
  if (!hasLived) {
    hasLived = true;
    return;
  }
  if (!_areSkillsInitialized || !cooldownStore) return;
  int i = 0;
  for (const auto& [skill, slot] : equippedSkills) {
    // A skill whose timer still runs keeps it; `i` advances all the same, so each skill gets the
    // delay of its own position, as in `InitiateSkills`.
    if (cooldownStore->GetTimeRemaining(skill) <= 0) {
      cooldownStore->StartCooldown(skill, _initialCooldowns[i]);
    }
    ++i;
  }
}

void EnemySkillsStore::GrantSkills() {
  AssignSkillsToSlots();
  PrepareInitialCooldowns();
  InitializeIfNeeded();
}

void EnemySkillsStore::AssignSkillsToSlots() {
  equippedSkills.clear();
  for (const Ref<SkillManager>& slot : GetComponentsInChildren<SkillManager>()) {
    const Ref<SkillSO> skill = slot->GetSkill();
    if (!skill) continue;
    if (const auto found = equippedSkills.find(skill); found != equippedSkills.end()) {
      // The second slot is not entered in the map, so the first casts for both: 8 seconds become
      // 4. The multiplier is set, not multiplied, so a third slot or another assignment leaves it
      // at 0.5.
      found->second->ModifyCooldownMultiplier(0.5f);
      continue;
    }
    equippedSkills[skill] = slot;
    // Assignment runs again in `GrantSkills`; a second subscription would handle each finish
    // twice.
    if (std::ranges::find(heardSlots, slot) != heardSlots.end()) continue;
    heardSlots.push_back(slot);
    slot->OnSkillEffectFinished.Subscribe(this, [this, slot] { HandleSkillEffectFinished(slot); });
  }
}

void EnemySkillsStore::PrepareInitialCooldowns() {
  if (equippedSkills.empty()) return;
  // Further delays count from the first entry: with 5 and 10 set, a third skill gets 5 + 5 * 2 =
  // 15 and a fourth 20.
  while (_initialCooldowns.size() < equippedSkills.size()) {
    // A unit given no delay at all waits 5 seconds for its first skill.
    _initialCooldowns.push_back(_initialCooldowns.empty()
                                    ? 5
                                    : _initialCooldowns.front() +
                                          5 * static_cast<float>(_initialCooldowns.size()));
  }
}

void EnemySkillsStore::InitializeIfNeeded() {
  if (equippedSkills.empty() || _areSkillsInitialized) return;
  InitiateSkills();
  _areSkillsInitialized = true;
}

void EnemySkillsStore::InitiateSkills() {
  if (!cooldownStore) return;
  int i = 0;
  for (const auto& [skill, slot] : equippedSkills) {
    cooldownStore->StartCooldown(skill, _initialCooldowns[i++]);
  }
}

void EnemySkillsStore::HandleCooldownCompleted(
    const SkillCooldownStore::OnCooldownCompletedArgs& args) {
  if (!equippedSkills.contains(args.skill)) return;
  if (_canCastWhenCloseToCastle || !_enemyAI || !_enemyAI->IsCloseToCastle()) {
    UseSkill(args.skill);
  }
}

void EnemySkillsStore::UseSkill(Ref<SkillSO> skill) { StartRoutine(Cast(this, skill)); }

bool EnemySkillsStore::IsUnitDead() const { return _enemyAttack && _enemyAttack->IsDead(); }

Routine EnemySkillsStore::Cast(Ref<EnemySkillsStore> self, Ref<SkillSO> skill) {
  while (!self->IsUnitDead() && self->_enemyAttack && self->_enemyAttack->IsAttacking()) {
    co_await NextFrame();
  }
  if (self->IsUnitDead()) co_return;
  // Looked up only after the wait, since the slots may have been reassigned meanwhile.
  const auto found = self->equippedSkills.find(skill);
  if (found == self->equippedSkills.end()) co_return;
  CustomDebug::Log("{} casts {}", self->GetObject()->Name(), skill->skillId);
  found->second->Use(self->GetObject(), true);
}

void EnemySkillsStore::HandleSkillEffectFinished(const Ref<SkillManager>& slot) {
  const Ref<SkillSO> skill = slot->GetSkill();
  if (!skill || !cooldownStore) return;
  // Ended without a cooldown: tried again a second later.
  if (cooldownStore->GetTimeRemaining(skill) <= 0) cooldownStore->StartCooldown(skill, 1);
}

void EnemySkillsStore::HandleCloseToCastle() {
  if (_canCastWhenCloseToCastle) return;
  // A slot that has never cast ignores this; the others raise their finish event, even when their
  // last cast is long over.
  for (const auto& [skill, slot] : equippedSkills) slot->Cancel();
}

}  // namespace keepward
