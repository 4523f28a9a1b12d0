#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The enemies that one map option will send, planned when its map is generated.
/// TODO: the plan itself, its elites and bosses, and saving it.
class EnemyMapSelector final : public Component {};

}  // namespace keepward
