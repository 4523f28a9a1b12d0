#pragma once

#include "core/combat/ITargetable.h"
#include "core/types/HitPopupsType.h"

namespace keepward {

/// How a hit's number looks: as a heal, as a critical hit, or like the victim's strongest ailment.
inline HitPopupsType PopupKind(const ITargetable& victim, int damage, bool isCritical,
                               HitPopupsType normal = HitPopupsType::Normal) {
  if (damage < 0) return HitPopupsType::Heal;
  if (isCritical) return HitPopupsType::Critical;
  switch (victim.GetMostIntenseStatusEffect()) {
    case StatusEffect::Poison:
      return HitPopupsType::Poison;
    case StatusEffect::Break:
      return HitPopupsType::Break;
    case StatusEffect::Burn:
      return HitPopupsType::Burn;
    case StatusEffect::Freeze:
      return HitPopupsType::Freeze;
    default:
      return normal;
  }
}

}  // namespace keepward
