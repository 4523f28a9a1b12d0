/*
 * Watches one pooled particle effect from Setup until its particles have died, then resets its
 * scale and hands it back.
 */
#include "core/feedback/SFXController.h"

#include "core/feedback/SFXPoolManager.h"
#include "engine/graphics/ParticleSystem.h"

namespace keepward {

void SFXController::Awake() {
  initialScale = Owner().LocalScale();
  effect = GetComponentInChildren<ParticleSystem>();
}

void SFXController::Setup(Ref<SFXSO> definition, Vec2 /*position*/, float scale) {
  sfx = definition;
  // Multiplies the authored scale, not the current one, so that repeated hand-outs do not
  // compound.
  Owner().SetLocalScale(initialScale * scale);
  isPlaying = true;
}

void SFXController::Update() {
  if (!isPlaying || !effect || effect->IsAlive()) return;
  isPlaying = false;
  ReturnToPool();
}

void SFXController::ReturnToPool() {
  Owner().SetLocalScale(initialScale);
  SFXPoolManager::Instance->ReturnToPool(GetObject(), sfx);
}

}  // namespace keepward
