/*
 * Keeps what one cast knows about its caster and modifiers, and lends the caster's object to
 * routines that outlast the call.
 */
#include "abilities/skills/SkillData.h"

#include "abilities/data/SkillSO.h"
#include "core/combat/ITargeter.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Component.h"

namespace keepward {

void SkillData::AddSkillMod(SkillMod mod, float value) {
  const float sum = GetSkillMod(mod) + value;
  mods[mod] = sum;
  CustomDebug::Log("{} of {} raised by {} to {}", EnumName(mod), skill ? skill->skillId : "", value,
                   sum);
}

Ref<ITargeter> SkillData::GetTargeter() const {
  return user ? user->GetComponent<ITargeter>() : nullptr;
}

bool SkillData::IsCancelled() const {
  // An explicit cancel comes first, so it also ends a cast that may go on after its caster's
  // death.
  if (cancelled) return true;
  if (canCastDead) return false;
  const Ref<ITargeter> targeter = GetTargeter();
  return targeter && targeter->IsDead();
}

RoutineHandle SkillData::StartRoutine(Routine routine) const {
  // A host implies a caster, so `user` can be read in the next test.
  const Ref<ComponentBase> host = user ? user->GetComponent<ComponentBase>() : nullptr;
  if (!host || !user->IsActiveInHierarchy()) return {};
  return host->StartRoutine(std::move(routine));
}

}  // namespace keepward
