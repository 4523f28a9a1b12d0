/*
 * Runs one experience pick-up from SetUp to its return to the pool. SetUp starts a timed fade, and
 * either the end of that fade or the player's touch ends the pick-up through ReturnToPool. The
 * isAlive flag keeps a pick-up that is already spent from paying again.
 */
#include "enemies/pickups/XPDrop.h"

#include "defenders/hero/HeroExperience.h"
#include "enemies/pickups/XPDropsPoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"

namespace keepward {

void XPDrop::Awake() {
  if (const auto player = FindWithTag("Player")) {
    heroExperience = player->GetComponent<HeroExperience>();
  }
}

void XPDrop::SetUp(Vec2 position, int maxDropId, int exp) {
  Owner().SetPosition(position);
  xpMaxDropId = maxDropId;
  expProvided = exp;
  isAlive = true;
  // A reused pick-up may still have an older routine, which would send it back to the pool too
  // early.
  fading.Stop();
  fading = StartRoutine(Fade());
}

Routine XPDrop::Fade() {
  co_await Seconds(timeToStartDisappearing);
  if (onDisappearingFeedback) onDisappearingFeedback->Play();
  // Both times count from SetUp: with 8 and 10, the feedback starts after 8 seconds and the return
  // follows 2 seconds later.
  co_await Seconds(timeToDie - timeToStartDisappearing);
  ReturnToPool();
}

void XPDrop::ReturnToPool() {
  isAlive = false;
  if (const auto pool = XPDropsPoolManager::Instance) {
    pool->ReturnToPool(this, xpMaxDropId);
  } else {
    Owner().SetActive(false);
  }
}

void XPDrop::OnTriggerBegin(Collider& other) {
  if (!isAlive || other.GetObject()->Tag() != "Player") return;
  fading.Stop();
  if (onDisappearingFeedback) {
    // A touch during the fade would otherwise leave the half-faded look on the object for its next
    // use.
    onDisappearingFeedback->Stop();
    onDisappearingFeedback->RestoreInitialValues();
  }
  // Awake finds no hero if the player was not in the scene yet, so the touching object is asked
  // instead.
  if (!heroExperience) heroExperience = other.GetObject()->GetComponentInParent<HeroExperience>();
  if (heroExperience) heroExperience->GainExp(static_cast<float>(expProvided));
  ReturnToPool();
}

void XPDrop::SaveState(const std::string& id) {
  SaveStore::Save(id + "_isAlive", isAlive);
  const Vec2 position = Position();
  SaveStore::Save(id + "_position", Vec3(position.x, position.y, 0));
  SaveStore::Save(id + "_xpMaxDropId", xpMaxDropId);
  SaveStore::Save(id + "_expProvided", expProvided);
}

void XPDrop::LoadState(const std::string& id) {
  const Vec3 position = SaveStore::Load(id + "_position", Vec3(Position(), 0));
  const int maxDropId = SaveStore::Load(id + "_xpMaxDropId", 1);
  const int exp = SaveStore::Load(id + "_expProvided", 0);
  SetUp({position.x, position.y}, maxDropId, exp);
  // Read after SetUp, which sets the flag to true. SetUp also starts the fade afresh, so a loaded
  // pick-up gets its full time again.
  isAlive = SaveStore::Load(id + "_isAlive", true);
}

}  // namespace keepward
