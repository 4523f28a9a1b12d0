#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

/// The choice of an upgrade for a skill, after the last wave of a map.
/// TODO: offer the upgrades of the hero's skills.
class ChooseSkillUpgradeUI : public ChooseUI {};

}  // namespace keepward
