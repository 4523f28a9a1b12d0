/*
 * Registers the interactive controls, scrolling classes and tooltip classes, without naming any
 * actions. Button, Selectable, PopupBackdrop, ScrollView and Scrollbar come in through headers
 * with other names.
 */
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/tooltips/TooltipService.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "engine/ui/widgets/ControlLook.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/OnScreenJoystick.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace keepward {

void RegisterWidgetTypes(TypeRegistry& types) {
  types.Add<Selectable, ControlLook, Button, Toggle, Slider, Dropdown, PopupBackdrop>();
  types.Add<ScrollView, Scrollbar, AnimatedProgressBar, OnScreenJoystick>();
  types.Add<TooltipService, TooltipStyle, TooltipWindow>();
}

}  // namespace keepward
