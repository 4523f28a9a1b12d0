/*
 * Sets the touch switches in each scene that is placed once touch mode is on. Asking the world for
 * this system brings it into being, and its constructor subscribes to scene placement, so scenes
 * placed earlier stay as they were.
 */
#include "app/TouchMode.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/tooltips/TooltipService.h"
#include "input/MobileMaster.h"
#include "menus/MainMenuMobileMaster.h"

namespace keepward {

void TouchMode::Enable() { World::Get<TouchMode>(); }

TouchMode::TouchMode() { Scenes().OnScenePlaced.Subscribe(this, &TouchMode::HandleScenePlaced); }

void TouchMode::HandleScenePlaced(const Ref<Scene>& scene) {
  for (const Ref<SceneObject>& top : scene->TopObjects()) {
    // Inactive objects count too, since a layer that starts switched off would otherwise keep its
    // old setting when it is shown later.
    for (const auto& battle : top->GetComponentsInChildren<MobileMaster>(Inactive::Include)) {
      battle->isMobile = true;
    }
    for (const auto& menu : top->GetComponentsInChildren<MainMenuMobileMaster>(Inactive::Include)) {
      menu->isMobile = true;
    }
    for (const auto& tooltips : top->GetComponentsInChildren<TooltipService>(Inactive::Include)) {
      tooltips->touchSupport = true;
    }
  }
}

}  // namespace keepward
