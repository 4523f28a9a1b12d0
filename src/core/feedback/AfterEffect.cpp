/*
 * Polls a particle system in each frame and, once it has died, calls the subclass's Finish, which
 * destroys an object or returns the parent to its pool.
 */
#include "core/feedback/AfterEffect.h"

#include <stdexcept>

#include "core/feedback/SFXPoolManager.h"
#include "core/feedback/SFXSOHolder.h"
#include "engine/graphics/ParticleSystem.h"

namespace keepward {

void AfterEffect::CheckContent() const {
  if (!GetComponent<ParticleSystem>()) throw std::invalid_argument("needs a ParticleSystem");
}

void AfterEffect::Awake() { effect = GetComponent<ParticleSystem>(); }

void AfterEffect::Update() {
  if (!effect->IsAlive()) Finish();
}

void DestroyAfterEffect::Finish() {
  Destroy(targetToDestroy ? targetToDestroy : GetObject());
  // Once the target is gone it would read as not set.
  SetEnabled(false);
}

void DestroyParentAfterEffect::Finish() { Destroy(Owner().Parent()); }

void ReturnParentAfterEffect::Finish() {
  const Ref<SceneObject> parent = Owner().Parent();
  // The pool is told which effect the object belongs to, and the holder on the parent supplies
  // that.
  SFXPoolManager::Instance->ReturnToPool(parent, parent->GetComponent<SFXSOHolder>()->GetSFX());
}

}  // namespace keepward
