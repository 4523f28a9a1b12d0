#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "input/camera/CameraController.h"
#include "input/camera/CameraZoom.h"

namespace keepward {

void RegisterInputTypes(TypeRegistry& types) {
  types.Add<CameraController, CameraZoom>();
  types.Add<UIManager, GameInput>();
}

}  // namespace keepward
