/*
 * Keeps one queue of idle effects per definition. GetSFX takes the oldest idle effect or creates
 * one, and its SFXController later calls ReturnToPool, which switches it off and queues it again.
 * The parked set mirrors the queues, so the two must change together for a repeated return to be
 * recognised.
 */
#include "core/feedback/SFXPoolManager.h"

#include "core/data/SFXListSO.h"
#include "core/feedback/SFXController.h"
#include "core/util/CustomDebug.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/SceneManager.h"

namespace keepward {

void SFXPoolManager::Awake() {
  if (Instance) {
    Destroy(GetObject());
    // Leaves before Instance is overwritten, so the first manager and its queues stay in use.
    return;
  }
  Instance = this;
  Scenes().KeepAcrossScenes(GetObject());
}

int SFXPoolManager::CalculateTotalInitializationSteps() const {
  return static_cast<int>(Content().Catalogue<SFXListSO>()->sfxList.size());
}

Routine SFXPoolManager::InitializeScene() { co_await InitializePools(); }

Routine SFXPoolManager::InitializePools() {
  // A definition that already has a queue keeps it, with the effects in it, when this runs again.
  for (const Ref<SFXSO>& sfx : Content().Catalogue<SFXListSO>()->sfxList) sfxPool.try_emplace(sfx);
  co_return;
}

Ref<SceneObject> SFXPoolManager::GetSFX(Ref<SFXSO> sfx, Vec2 position, float scale) {
  const Ref<SceneObject> effect = TakeOrCreate(sfx);
  effect->SetActive(true);
  const auto controller = effect->GetComponent<SFXController>();
  if (!controller) {
    CustomDebug::Log("CUIDAAAO!!! SFXController not found in {}", effect->Name());
    return effect;
  }
  controller->Setup(sfx, position, scale);
  effect->SetPosition(position);
  return effect;
}

Ref<SceneObject> SFXPoolManager::TakeOrCreate(Ref<SFXSO> sfx) {
  // Adds an empty queue for a definition that was not in the list, so its effects can be parked
  // later instead of destroyed.
  const auto [entry, isNew] = sfxPool.try_emplace(sfx);
  std::deque<Ref<SceneObject>>& queue = entry->second;
  if (queue.empty()) {
    if (isNew) {
      CustomDebug::Log("CUIDAAAO!!! NO SFX with this ID {} found. Adding it", sfx->sfxId);
    } else {
      CustomDebug::Log("CUIDAAAO!!! Pool is at max (False): {}", sfx->sfxId);
    }
    return Instantiate(sfx->effectTemplate, GetObject());
  }
  const Ref<SceneObject> oldest = queue.front();
  queue.pop_front();
  // Without this the next return of the effect would be taken for a repeated one and ignored.
  parked.erase(oldest);
  return oldest;
}

void SFXPoolManager::ReturnToPool(Ref<SceneObject> effect, Ref<SFXSO> sfx) {
  // A timed skill returns its effect even if that has ended by itself in the meantime.
  if (parked.contains(effect)) return;
  effect->SetActive(false);
  const auto pool = sfxPool.find(sfx);
  // With no queue for this definition there is nowhere to park the effect.
  if (pool == sfxPool.end()) {
    Destroy(effect);
    return;
  }
  effect->SetPosition(poolParkingLocation);
  pool->second.push_back(effect);
  parked.insert(effect);
}

void SFXPoolManager::ReturnAllToPool() {
  for (const Ref<SceneObject>& effect : Owner().Children()) {
    // Parked effects are children too, but switched off, so this passes over them.
    if (!effect->IsActiveSelf()) continue;
    if (const auto controller = effect->GetComponent<SFXController>()) controller->ReturnToPool();
  }
}

}  // namespace keepward
