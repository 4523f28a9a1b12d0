#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class ITargeter;
class SpriteRenderer;

/// A look at an attacker's reach: a circle sprite under the attacker is sized to the ground
/// ellipse of its target radius, and turns green while a target stands inside it, red otherwise.
class TestMeasures final : public Component {
 public:
  float GetRadius() const { return radius; }

 private:
  void Start() override;
  void Update() override;

  Ref<SpriteRenderer> mySprite;
  Ref<ITargeter> myTargeter;
  float radius = 0;
};

}  // namespace keepward
