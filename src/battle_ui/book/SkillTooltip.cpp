/*
 * Copies the designer's skill into the icon and the neighbouring tooltip once, at level 0; without
 * a skill both stay untouched.
 */
#include "battle_ui/book/SkillTooltip.h"

#include "abilities/data/SkillSO.h"
#include "engine/ui/Image.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {

void SkillTooltip::Start() {
  if (!skill) return;
  if (skillIcon) skillIcon->SetSprite(skill->sprite);
  if (const auto tooltip = GetComponent<TooltipFiller>()) {
    tooltip->SetDisplayable(skill.As<ITooltipDisplayable>(), 0, Rarity::None, true);
  }
}

}  // namespace keepward
