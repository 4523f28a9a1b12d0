/*
 * Registers the camera, cursor, gamepad, menu navigation, control binding and screen-fitting
 * classes. It names no actions, so what these classes do in response to input is settled in their
 * own code and not here. The function only passes type lists to the caller's registry, one call
 * after another.
 */
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"
#include "input/TimeControl.h"
#include "input/UIManager.h"
#include "input/camera/CameraController.h"
#include "input/camera/CameraShakeSettings.h"
#include "input/camera/CameraZoom.h"
#include "input/camera/TurnOnDuringTransition.h"
#include "input/controls/ControlSettings.h"
#include "input/controls/ControlsFilterBindingsController.h"
#include "input/controls/KeyBindingsKeyShow.h"
#include "input/cursor/CursorController.h"
#include "input/cursor/CursorStyleManager.h"
#include "input/cursor/CursorVisibilityMaster.h"
#include "input/gamepad/CustomVirtualMouseInput.h"
#include "input/gamepad/GamepadCursorManager.h"
#include "input/gamepad/VirtualMouseUI.h"
#include "input/navigation/CharacterSelectUINavigation.h"
#include "input/navigation/ChooseMapUINavigation.h"
#include "input/navigation/CollectionUINavigation.h"
#include "input/navigation/LoadCampaignUINavigation.h"
#include "input/navigation/MenuUIMaster.h"
#include "input/navigation/MenuUINavigation.h"
#include "input/navigation/PauseUINavigation.h"
#include "input/navigation/RunMenuUINavigation.h"
#include "input/navigation/SettingsUINavigation.h"
#include "input/navigation/ShopUINavigation.h"
#include "input/screen/AspectRatioEnforcer.h"
#include "input/screen/FixedAspectRatio.h"
#include "input/screen/SafeAreaPillarbox.h"
#include "input/screen/SafeAreaUI.h"

namespace keepward {

// Camera, Image, Text and Button are included above but not listed here: Camera is added by
// RegisterGraphicsTypes, Image and Text by RegisterCanvasTypes, and Button by RegisterWidgetTypes.
void RegisterInputTypes(TypeRegistry& types) {
  types.Add<CameraController, CameraZoom, CameraShakeSettings, TurnOnDuringTransition>();
  types.Add<UIManager, GameInput, MobileMaster, TimeControl, VirtualMouseUI>();
  types.Add<CursorStyleManager, CursorVisibilityMaster, CursorController>();
  // SettingsUIInputController is a separate class from SettingsUINavigation and is declared in a
  // header with another name.
  types.Add<MenuUIMaster, MenuUINavigation, SettingsUINavigation, SettingsUIInputController>();
  types.Add<CustomVirtualMouseInput, GamepadCursorManager>();
  // Each screen's navigation class has its own entry, so a new screen with its own class needs one
  // too. MenuUINavigation and SettingsUINavigation are listed in an earlier call.
  types.Add<CharacterSelectUINavigation, ChooseMapUINavigation, CollectionUINavigation,
            LoadCampaignUINavigation, PauseUINavigation, RunMenuUINavigation, ShopUINavigation>();
  // Neither class has a header of its own name, so both come in through another include.
  types.Add<TouchOnly, NotOnTouch>();
  types.Add<ControlSettings, ControlsFilterBindingsController, KeyBindingsKeyShow>();
  types.Add<SafeAreaUI, SafeAreaPillarbox, FixedAspectRatio, AspectRatioEnforcer>();
}

}  // namespace keepward
