#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

/// The choice of a relic.
/// TODO: offer the relics that the hero may take.
class ChooseRelicUI : public ChooseUI {};

}  // namespace keepward
