#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"
#include "input/UIManager.h"
#include "input/camera/CameraController.h"
#include "input/camera/CameraShakeSettings.h"
#include "input/camera/CameraZoom.h"
#include "input/camera/TurnOnDuringTransition.h"

namespace keepward {

void RegisterInputTypes(TypeRegistry& types) {
  types.Add<CameraController, CameraZoom, CameraShakeSettings, TurnOnDuringTransition>();
  types.Add<UIManager, GameInput, MobileMaster>();
}

}  // namespace keepward
