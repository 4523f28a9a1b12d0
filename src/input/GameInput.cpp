#include "input/GameInput.h"

#include "engine/content/ContentLibrary.h"
#include "engine/devices/ActionSet.h"
#include "engine/devices/ActionSheet.h"
#include "engine/platform/Log.h"
#include "input/MobileMaster.h"

namespace keepward {

GameInput::GameInput() = default;
GameInput::~GameInput() = default;

void GameInput::Awake() {
  Instance = this;
  const auto sheet = Content().Find<ActionSheet>("PlayerInputActions");
  if (!sheet) {
    Log::Error("There are no input actions \"PlayerInputActions\"");
    return;
  }
  playerInputActions = std::make_unique<ActionSet>(*sheet);
  const Ref<ActionMap> player = playerInputActions->RequireMap("Player");
  player->Enable();
  player->RequireAction("CenterCamera")->OnPerformed.Subscribe(this, [this] {
    OnCenterCameraAction.Raise();
  });
  const Ref<MappedAction> zoomIn = player->RequireAction("ZoomIn");
  zoomIn->OnPerformed.Subscribe(this, [this] { _isZoomingIn = true; });
  zoomIn->OnCanceled.Subscribe(this, [this] { _isZoomingIn = false; });
  const Ref<MappedAction> zoomOut = player->RequireAction("ZoomOut");
  zoomOut->OnPerformed.Subscribe(this, [this] { _isZoomingOut = true; });
  zoomOut->OnCanceled.Subscribe(this, [this] { _isZoomingOut = false; });
}

void GameInput::OnDestroy() {
  if (playerInputActions) playerInputActions->Disable();
}

bool GameInput::IsZoomingIn() const {
  if (_isZoomingIn) return true;
  return MobileMaster::Instance && MobileMaster::Instance->IsZoomingIn();
}

bool GameInput::IsZoomingOut() const {
  if (_isZoomingOut) return true;
  return MobileMaster::Instance && MobileMaster::Instance->IsZoomingOut();
}

}  // namespace keepward
