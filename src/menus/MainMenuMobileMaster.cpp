#include "menus/MainMenuMobileMaster.h"

#include "core/util/CustomDebug.h"
#include "engine/devices/Devices.h"
#include "engine/ui/events/EventSystem.h"
#include "input/MobileMaster.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {

void MainMenuMobileMaster::Awake() {
  // A desktop build has no way of telling a phone; the scene's flag decides.
  CustomDebug::Log("Touch in the main menu is {}", isMobile ? "on" : "off");
}

void MainMenuMobileMaster::Start() {
  if (isMobile) MobileMaster::LayOutForTouch();
}

void MainMenuMobileMaster::Update() {
  if (!isMobile || !TooltipService::Instance || !TooltipService::Instance->touchSupport) return;
  const Devices& devices = World::Get<Devices>();
  if (!devices.Touchscreen()) return;
  for (const Touch& touch : devices.Touches()) {
    if (touch.phase != TouchPhase::Ended) continue;
    const std::vector<Ref<SceneObject>> hits = EventSystem::RayCast(touch.position);
    // Lifted on a trigger, the finger keeps its tooltip, and no other finger closes it now.
    if (std::ranges::any_of(hits, [](const Ref<SceneObject>& hit) {
          return bool(hit->GetComponent<TooltipTrigger>());
        })) {
      return;
    }
    if (TooltipTrigger::IsTooltipActive()) TooltipTrigger::HideAllTooltips();
  }
}

}  // namespace keepward
