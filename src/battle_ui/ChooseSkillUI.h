#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

/// The choice of a new skill, after the first wave of the early maps.
/// TODO: offer the skills that the hero lacks.
class ChooseSkillUI : public ChooseUI {};

}  // namespace keepward
