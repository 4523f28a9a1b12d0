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

std::string GameInput::GetBindingTextRaw(Binding binding) const {
  const auto action =
      playerInputActions ? playerInputActions->FindAction(EnumName(binding)) : nullptr;
  if (!action) return {};
  for (const ActionBinding& each : action->Bindings()) {
    const std::string& path = each.EffectivePath();
    constexpr std::string_view kKeyboard = "<Keyboard>/";
    if (!path.starts_with(kKeyboard)) continue;
    std::string key = path.substr(kKeyboard.size());
    for (char& letter : key) letter = static_cast<char>(std::toupper(letter));
    return key;
  }
  return {};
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
