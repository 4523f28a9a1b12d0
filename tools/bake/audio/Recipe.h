#pragma once

#include <filesystem>

#include "Waveform.h"

namespace keepward {

/// Synthesises the mono effect that a ".sfx" recipe describes (see docs/engine/audio.md).
Waveform RenderRecipe(const std::filesystem::path& file);

}  // namespace keepward
