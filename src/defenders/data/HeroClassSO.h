#pragma once

#include "core/types/Archetype.h"
#include "core/types/Hero.h"
#include "engine/content/Definition.h"
#include "engine/content/LocalizedString.h"

namespace keepward {

class RelicSO;
class WeaponSO;

/// A starting build offered before a run: a hero with the weapon and relic it sets out with, the
/// archetype that the offers lean towards, and a title and a tip for the button.
class HeroClassSO final : public Definition {
 public:
  Hero _hero = Hero::Warrior;
  Archetype _archetype{};
  Ref<WeaponSO> _weapon;
  Ref<RelicSO> _relic;
  LocalizedString _titleLocalizedString;
  LocalizedString _tipLocalizedString;

 private:
  DESIGNER_FIELDS(HeroClassSO, _hero, _archetype, _weapon, _relic, _titleLocalizedString,
                  _tipLocalizedString)
};

}  // namespace keepward
