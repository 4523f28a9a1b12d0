/*
 * Two timed changes to the caster, one to whether it can be targeted and one to its alpha, each
 * run as a coroutine for the skill's `Duration`. StartEffect hands the cast's record to the
 * coroutine, which makes the change, waits, and undoes it through a scope guard before its closing
 * report. The guard also runs if the coroutine is destroyed while it waits.
 */
#include "abilities/skills/effects/InvisibilityEffects.h"

#include "abilities/skills/effects/EffectUtils.h"
#include "core/combat/ITargetable.h"
#include "core/util/CustomDebug.h"
#include "engine/graphics/Renderer.h"

namespace keepward {

void InvisibilityEffect::StartEffect(std::shared_ptr<SkillData> data,
                                     std::function<void()> finished) {
  const SkillData& record = *data;
  // `finished` is copied here, not moved, because the next line still calls it; the callback has
  // to bear two calls.
  record.StartRoutine(Hide(std::move(data), finished));
  FinishEffect(finished);
}

Routine InvisibilityEffect::Hide(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const Ref<ITargetable> caster = EffectUtils::CasterTarget(*data);
  if (!caster) {
    CustomDebug::LogBug("{} cannot hide: it has no target surface", data->GetUser()->Name());
    FinishEffect(finished);
    co_return;
  }
  CustomDebug::Log("{} turns invisible", data->GetUser()->Name());
  caster->SwitchUntargetable(true);
  {
    ScopeExit show([caster] {
      if (caster) caster->SwitchUntargetable(false);
    });
    co_await EffectUtils::WaitOut(data, data->GetSkillStat(SkillStat::Duration));
  }
  FinishEffect(finished);
}

void InvisibleSFX::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const SkillData& record = *data;
  record.StartRoutine(Fade(std::move(data), std::move(finished)));
}

Routine InvisibleSFX::Fade(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const Ref<Renderer> renderer = data->GetUser()->GetComponentInChildren<Renderer>();
  // Without a renderer nothing fades, but the routine still waits and reports when the time is
  // over.
  if (renderer) renderer->properties.Set(MaterialFloat::Alpha, generalAlpha);
  CustomDebug::Log("{} fades to {}", data->GetUser()->Name(), generalAlpha);
  {
    ScopeExit opaque([renderer] {
      if (renderer) renderer->properties.Set(MaterialFloat::Alpha, 1);
    });
    co_await EffectUtils::WaitOut(data, data->GetSkillStat(SkillStat::Duration));
  }
  FinishEffect(finished);
}

}  // namespace keepward
