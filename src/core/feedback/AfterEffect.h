#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class ParticleSystem;

/// Acts once the particle system on its own object is no longer alive.
class AfterEffect : public Component {
 protected:
  void Awake() override;
  void Update() override;
  void CheckContent() const override;

 private:
  virtual void Finish() = 0;

  Ref<ParticleSystem> effect;
};

/// Ends an effect that is not pooled by destroying `targetToDestroy`, or else its own object.
class DestroyAfterEffect final : public AfterEffect {
  void Finish() override;

  Ref<SceneObject> targetToDestroy;

  DESIGNER_FIELDS(DestroyAfterEffect, targetToDestroy)
};

/// Ends an effect that is not pooled by destroying its parent.
class DestroyParentAfterEffect final : public AfterEffect {
  void Finish() override;
};

/// Ends a pooled effect by returning its parent, which carries an `SFXSOHolder`.
class ReturnParentAfterEffect final : public AfterEffect {
  void Finish() override;
};

}  // namespace keepward
