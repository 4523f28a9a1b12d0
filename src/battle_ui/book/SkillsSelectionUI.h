#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Marks the panel that holds a choice of skills; it does nothing itself.
class SkillsSelectionUI final : public Component {};

}  // namespace keepward
