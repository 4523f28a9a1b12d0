#pragma once

#include "engine/platform/Platform.h"

namespace keepward {

/// The game's own content and types. The caller adds the seed and the data folder.
Platform GamePlatform();

/// The same, with the tests' fixtures laid over the content.
Platform GamePlatformWithFixtures();

}  // namespace keepward
