#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Squashes its object to 70% of its height when it starts: a check of how a flattened sprite
/// reads on the slanted ground.
class test2 final : public Component {
 private:
  void Start() override { GetObject()->SetLocalScale({1, 0.7f}); }
};

/// Markers with no behaviour of their own, which a developer places by hand while testing.
class ScaledCircleCollider final : public Component {};
class DebugStats final : public Component {};
class SaveSlotTest final : public Component {};

}  // namespace keepward
