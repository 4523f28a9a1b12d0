/*
 * Runs once as a routine in a fixed order: the skills go into the hero's store, the pointer moves,
 * and the slot is used a frame later.
 */
#include "devtools/SkillAimPreview.h"

#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"

namespace keepward {

Routine SkillAimPreview::Preview() {
  co_await Seconds(0.2f);
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<SkillsStore> store = hero ? hero->GetComponent<SkillsStore>() : nullptr;
  if (!store || !Camera::Main()) co_return;
  for (const Ref<SkillSO>& skill : skills) store->AddSkill(skill);
  World::Get<Devices>().Feed(
      MouseMoveEvent{Camera::Main()->WorldToScreen(hero->Position() + aimAt)});
  // The pointer's move gets a frame of its own before aiming starts.
  co_await NextFrame();
  store->Use(slot, hero);
}

}  // namespace keepward
