#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

/// The choice of a reward after a cleared wave.
/// TODO: offer the wave rewards.
class ChooseWaveRewardUI : public ChooseUI {};

}  // namespace keepward
