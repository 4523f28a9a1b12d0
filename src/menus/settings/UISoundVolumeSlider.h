#pragma once

#include "menus/settings/VolumeSlider.h"

namespace keepward {

/// The loudness of the sounds and of the interface's feedbacks on a slider of its own.
class UISoundVolumeSlider final : public VolumeSlider {
 private:
  float& Volume(GameOptions& options) const override;
  void Apply(float volume) const override;
  std::string_view Name() const override { return "UISoundVolumeSlider"; }
};

}  // namespace keepward
