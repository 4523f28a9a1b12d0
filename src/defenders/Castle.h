#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The castle at the end of the paths. Its object also carries its `HealthSystem`.
/// TODO: supply the castle's base stats and tell of its damage.
class Castle final : public Component {};

}  // namespace keepward
