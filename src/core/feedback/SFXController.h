#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class ParticleSystem;
class SFXSO;

/// Sits on top of a pooled effect, and gives it back to the pool when its particles are gone.
class SFXController final : public Component {
 public:
  /// Called by the pool on every hand-out. The pool applies the position itself.
  void Setup(Ref<SFXSO> definition, Vec2 position, float scale);
  void ReturnToPool();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<SFXSO> sfx;
  Vec2 initialScale{1};
  Ref<ParticleSystem> effect;
  bool isPlaying = false;
};

}  // namespace keepward
