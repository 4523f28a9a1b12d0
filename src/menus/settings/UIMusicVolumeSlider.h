#pragma once

#include "menus/settings/VolumeSlider.h"

namespace keepward {

/// The music's loudness on a slider of its own.
class UIMusicVolumeSlider final : public VolumeSlider {
 private:
  float& Volume(GameOptions& options) const override;
  std::string_view Name() const override { return "UIMusicVolumeSlider"; }
};

}  // namespace keepward
