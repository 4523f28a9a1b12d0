/*
 * Counts a summon's remaining seconds down frame by frame and, when they run out, kills it through
 * its HealthSystem instead of removing the object itself.
 */
#include "defenders/summons/AutoDestroyInTime.h"

#include "core/health/HealthSystem.h"
#include "engine/scene/Time.h"
#include "engine/storage/SaveStore.h"

namespace keepward {

void AutoDestroyInTime::Awake() { health = GetComponent<HealthSystem>(); }

void AutoDestroyInTime::SetDestroyDelay(float delay) { destroyDelay = std::max(delay, 1.0f); }

void AutoDestroyInTime::Update() {
  // A countdown that has passed zero is negative as well, so later frames stop here.
  if (destroyDelay < 0) return;
  destroyDelay -= Time::Delta();
  if (destroyDelay <= 0 && health && !health->IsDead()) health->KillRaise();
}

void AutoDestroyInTime::SaveState(const std::string& id) {
  SaveStore::Save(id + "_destroyDelay", destroyDelay);
}

void AutoDestroyInTime::LoadState(const std::string& id) {
  destroyDelay = SaveStore::Load(id + "_destroyDelay", destroyDelay);
}

}  // namespace keepward
