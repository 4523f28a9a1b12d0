#pragma once

#include <filesystem>

#include "Waveform.h"

namespace keepward {

/// Performs an ABC score as a stereo loop that is a whole number of bars long.
Waveform RenderScore(const std::filesystem::path& file, const std::filesystem::path& soundFont);

}  // namespace keepward
