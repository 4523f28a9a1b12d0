/*
 * Lends out floating numbers from two queues, one for the world and one for the interface, because
 * their objects carry different components. Each spawn takes a number from the front or makes one,
 * puts it at the back and launches it, which keeps the least recently used first. Entries whose
 * object is gone are dropped when they come up for reuse or when prewarming.
 */
#include "engine/animation/DamageNumberPool.h"

#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"

namespace keepward {
namespace {

bool IsGone(const Ref<DamageNumber>& number) { return !number; }

// Inactive from the start, so nothing shows before `Launch` has filled and placed it.
Ref<SceneObject> NewHiddenObject(const std::string& name, Ref<SceneObject> parent = {}) {
  const Ref<SceneObject> object = SceneObject::Create(name, parent);
  object->SetActive(false);
  return object;
}

}  // namespace

void DamageNumberPool::Prewarm() {
  // Only the world's queue is filled. New objects go to the front because they are free, and
  // `Reuse` looks no further than the first: with 10 left and a `prewarmCount` of 30, it adds 20.
  std::erase_if(inWorld, IsGone);
  while (std::ssize(inWorld) < prewarmCount) inWorld.push_front(CreateInWorld());
}

Ref<DamageNumber> DamageNumberPool::Spawn(Vec2 worldPosition, float number) {
  Ref<DamageNumber> shown = Reuse(inWorld);
  if (!shown) shown = CreateInWorld();
  inWorld.push_back(shown);
  shown->Launch(number, worldPosition);
  return shown;
}

Ref<DamageNumber> DamageNumberPool::SpawnInInterface(Ref<UiRect> parent, Vec2 anchoredPosition,
                                                     float number) {
  const Ref<SceneObject> under = parent->GetObject();
  Ref<DamageNumber> shown = Reuse(inInterface);
  if (!shown) shown = CreateInInterface(under);
  inInterface.push_back(shown);
  // A reused number may still hang under the parent of its last use.
  shown->GetObject()->SetParent(under, false);
  shown->Launch(number, anchoredPosition);
  return shown;
}

std::vector<Ref<DamageNumber>> DamageNumberPool::Showing() const {
  std::vector<Ref<DamageNumber>> showing;
  // Numbers in the world come before those in the interface; the order by age holds within each
  // queue.
  for (const Queue* queue : {&inWorld, &inInterface}) {
    std::ranges::copy_if(*queue, std::back_inserter(showing),
                         [](const auto& number) { return number && number->IsShowing(); });
  }
  return showing;
}

// All numbers of a kind last equally long, so if any is free, the first is.
Ref<DamageNumber> DamageNumberPool::Reuse(Queue& queue) const {
  while (!queue.empty() && IsGone(queue.front())) queue.pop_front();
  // At the limit the front is taken even while showing: with a `maxCount` of 150, the 151st number
  // cuts the oldest short. Each queue is counted by itself. The caller must put the result back at
  // the end.
  if (queue.empty() || (queue.front()->IsShowing() && std::ssize(queue) < maxCount)) return {};
  const Ref<DamageNumber> oldest = queue.front();
  queue.pop_front();
  return oldest;
}

Ref<DamageNumber> DamageNumberPool::CreateInWorld() const {
  const Ref<SceneObject> object = NewHiddenObject(AssetName());
  object->AddComponent<NumberRenderer>();
  return object->AddComponent<DamageNumber>(style);
}

// Has no `NumberRenderer`, which is what makes `Launch` write to the `Text`.
Ref<DamageNumber> DamageNumberPool::CreateInInterface(Ref<SceneObject> parent) const {
  const Ref<SceneObject> object = NewHiddenObject(AssetName(), parent);
  object->AddComponent<UiRect>();
  object->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  object->AddComponent<Text>();
  return object->AddComponent<DamageNumber>(style);
}

}  // namespace keepward
