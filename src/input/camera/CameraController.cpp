#include "input/camera/CameraController.h"

#include "core/util/CustomDebug.h"
#include "defenders/hero/PlayerController.h"
#include "engine/content/ContentLibrary.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"
#include "input/UIManager.h"
#include "input/camera/CameraZoom.h"
#include "input/gamepad/VirtualMouseUI.h"
#include "menus/settings/SettingsManager.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {
namespace {

/// The view is taken as 16:9 whatever the screen, as the map's area is.
constexpr float kAspect = 1.7777778f;

}  // namespace

void CameraController::Awake() {
  Instance = this;
  _settingsManager = FindOfType<SettingsManager>();
  if (_settingsManager) {
    _settingsManager->OnPreferenceChanged.Subscribe(this, &CameraController::UpdateCameraSettings);
  }
  UpdateCameraSettings();
}

void CameraController::UpdateCameraSettings() {
  if (_settingsManager) {
    _followPlayerSpeed = _settingsManager->GetCameraFollowSpeed();
    _alwaysFollowPlayer = _settingsManager->ShouldCameraFollowPlayer();
    _scrollSpeed = _settingsManager->GetCameraScrollSpeed();
  }
  // Any change of the settings ends a follow that the player switched on or off by hand.
  _isFollowingPlayer = _alwaysFollowPlayer;
}

void CameraController::Start() {
  if (const Ref<PlayerController> hero = FindOfType<PlayerController>()) player = hero->GetObject();
  cameraZoom = FindOfType<CameraZoom>();
  if (cameraZoom) cameraZoom->OnZoomInOut.Subscribe(this, &CameraController::UpdateCameraBounds);
  mainCamera = GetComponent<Camera>();
  if (!mainCamera) mainCamera = Camera::Main();
  managerUI = FindOfType<UIManager>();
  if (const Ref<RunManager> run = RunManager::Instance) {
    run->OnStartLevelPhase.Subscribe(this, &CameraController::RecalculateMapBounds);
    run->OnStartTransitionPhase.Subscribe(this, &CameraController::HandleStartTransitionPhase);
  }
  if (const Ref<ProceduralMapsGenerator> generator = FindOfType<ProceduralMapsGenerator>()) {
    _tileGridSize = generator->GetTileSize();
  }
  LoadMapDimensions();
  uiTopHeightPixels = CameraZoom::HeightInPixels(topBarRectTransform);
  if (cameraZoom) cameraZoom->ReCalculateMapMaxZoom(mapWidth, mapHeight);
  UpdateCameraBounds();
  if (GameInput::Instance) {
    GameInput::Instance->OnCenterCameraAction.Subscribe(this,
                                                        &CameraController::ToggleFollowPlayer);
  }
  pointerAtStart = World::Get<Devices>().PointerPosition();
}

void CameraController::LoadMapDimensions() {
  const Ref<RunManager> run = RunManager::Instance;
  _mapN = run ? run->MapN : 1;
  const int act = run ? run->Act : 1;
  const Ref<MapListSO> maps = Content().Catalogue<MapListSO>();
  const Ref<MapSO> map = maps ? maps->GetMapSOForActMapN(act, _mapN) : nullptr;
  if (!map) {
    Log::Error("The camera finds no map {}-{} to frame", act, _mapN);
    return;
  }
  mapWidth = static_cast<float>(map->GetMapsDB().MapWidth + 2) * _tileGridSize;
  mapHeight = static_cast<float>(map->GetMapsDB().MapHeight + 3) * _tileGridSize;
  forcedExtendedMapHeight = std::max(mapHeight, mapWidth / kAspect);
  forcedExtendedMapWidth = std::max(mapWidth, kAspect * mapHeight);
  CustomDebug::Log("Camera: map {}-{} is {} x {}, framed as {} x {}", act, _mapN, mapWidth,
                   mapHeight, forcedExtendedMapWidth, forcedExtendedMapHeight);
}

void CameraController::SetTransitionPhaseBounds() {
  const float aspect = mainCamera ? mainCamera->Aspect() : kAspect;
  mapWidth = forcedExtendedMapWidth = transitionMapHeight * aspect;
  mapHeight = transitionMapHeight;
  CustomDebug::Log("Camera: the walk between maps is framed as {} x {}", mapWidth, mapHeight);
  if (cameraZoom) {
    cameraZoom->ReCalculateMapMaxZoom(mapWidth, mapHeight);
    cameraZoom->ForceMaxZoom();
  }
}

void CameraController::HandleStartTransitionPhase() {
  SetTransitionPhaseBounds();
  UpdateCameraBounds();
}

void CameraController::RecalculateMapBounds() {
  const bool transition =
      RunManager::Instance && RunManager::Instance->Phase == PhaseType::Transition;
  if (transition) {
    SetTransitionPhaseBounds();
  } else {
    LoadMapDimensions();
  }
  if (cameraZoom) {
    cameraZoom->ReCalculateMapMaxZoom(mapWidth, mapHeight);
    cameraZoom->ForceMapZoom();
  }
  UpdateCameraBounds();
}

void CameraController::UpdateCameraBounds() {
  const float size = mainCamera ? mainCamera->orthographicSize : 5;
  const float h = 2 * size;
  const float w = h * kAspect;
  maxBounds.x = mapWidth / 2 - w / 2;
  // Half a view in from the left end of the widened area; both meet if the view is wider.
  minBounds.x = std::min(maxBounds.x, maxBounds.x + w - forcedExtendedMapWidth);
  minBounds.y = std::min(-(mapHeight - h) / 2, 0.0f);
  // Room above the map for the top bar.
  maxBounds.y = std::max(
      2 * h * uiTopHeightPixels / static_cast<float>(Screen::Height()) + (mapHeight - h) / 2, 0.0f);
  if (IsOnMap5()) {
    minBounds.x += _map5OffsetX;
    maxBounds.x += _map5OffsetX;
  }
  Owner().SetPosition(ClampPosition(Position()));
}

Vec2 CameraController::ClampPosition(Vec2 position) const {
  // The bounds never cross: the lower ones are at most the upper ones by their making.
  return {std::clamp(position.x, minBounds.x, maxBounds.x),
          std::clamp(position.y, minBounds.y, maxBounds.y)};
}

Vec2 CameraController::GetMapCenterOffset() const {
  return {-(forcedExtendedMapWidth - mapWidth) / 2 + (IsOnMap5() ? _map5OffsetX : 0), 0};
}

bool CameraController::IsPositionInsideBounds(Vec2 point) const {
  const float half = mapWidth / 2;
  const float halfH = forcedExtendedMapHeight / 2;
  const float shift = IsOnMap5() ? _map5OffsetX : 0;
  const bool inside = point.x >= half - forcedExtendedMapWidth + shift && point.x <= half + shift &&
                      point.y >= -halfH && point.y <= halfH;
  CustomDebug::Log("Camera: ({}, {}) lies {} the map", point.x, point.y,
                   inside ? "inside" : "outside");
  return inside;
}

Vec2 CameraController::GetMapCornerOffset() const {
  const Vec2 corner{(IsOnMap5() ? _map5OffsetX : 0) - forcedExtendedMapWidth / 2, -mapHeight / 2};
  const Vec2 viewCorner = mainCamera ? mainCamera->View().min : Position();
  const Vec2 offset = corner - viewCorner;
  CustomDebug::Log("Camera: the map's corner lies {}, {} from the view's", offset.x, offset.y);
  return offset;
}

Vec2 CameraController::EdgeScrollDirection() const {
  // The gamepad's cursor is a pointer of its own, kept a little inside the screen: its zone
  // begins where it is stopped, so that pushing it against an edge scrolls as the mouse does.
  const Ref<VirtualMouseUI> gamepad = VirtualMouseUI::Instance;
  const bool virtualCursor = gamepad && gamepad->IsVirtualMouseShown();
  // A mouse that went off to another window still seems to rest at the edge it crossed.
  if (!virtualCursor && World::Get<Devices>().IsPointerAway()) return {};
  const Vec2 pointer =
      virtualCursor ? gamepad->GetVirtualMousePosition() : World::Get<Devices>().PointerPosition();
  const Vec2 screen = Screen::Size();
  const Vec2 zone =
      Vec2(scrollZoneSize) + (virtualCursor ? screen * VirtualMouseUI::kEdgeMargin : Vec2(0));
  Vec2 direction{};
  if (pointer.x < zone.x) direction.x = -1;
  if (pointer.x > screen.x - zone.x) direction.x = 1;
  if (pointer.y < zone.y) direction.y = -1;
  if (pointer.y > screen.y - zone.y) direction.y = 1;
  return direction;
}

bool CameraController::IsMouseNearScreenEdge() const { return EdgeScrollDirection() != Vec2(0); }

void CameraController::ScrollCamera() {
  // A corner scrolls diagonally, no faster than an edge.
  MoveBy(Normalized(EdgeScrollDirection()));
}

void CameraController::MoveBy(Vec2 direction) {
  // Real time, so that scrolling works at any game speed, and while paused.
  Owner().SetPosition(ClampPosition(Position() + direction * _scrollSpeed * Time::RealDelta()));
}

void CameraController::Update() {
  // The tower menu leaves the battle in view, so the camera moves under it.
  if (managerUI && managerUI->IsInUI() && !managerUI->IsInFakeUI()) return;
  const bool touch = MobileMaster::Instance && MobileMaster::Instance->IsMobile();
  // The gamepad's cursor starts in the middle of the screen, far from any edge.
  const bool gamepadCursor =
      VirtualMouseUI::Instance && VirtualMouseUI::Instance->IsVirtualMouseShown();
  if (!pointerSeen) {
    pointerSeen = gamepadCursor || World::Get<Devices>().PointerPosition() != pointerAtStart;
  }
  if (pointerSeen && !touch && !_isFollowingPlayer && IsMouseNearScreenEdge()) ScrollCamera();
  if (_isFollowingPlayer || !touch) return;
  // The drag's length sets the direction only, not the speed.
  MoveBy(Normalized(MobileMaster::Instance->MovingCameraDirection()));
}

void CameraController::LateUpdate() {
  if (!_isFollowingPlayer || !player) return;
  const Vec2 target = ClampPosition(player->Position());
  // A share of the way in each frame, so the camera eases in behind the hero.
  const float share = std::clamp(_followPlayerSpeed, 0.0f, 1.0f);
  Owner().SetPosition(Position() + (target - Position()) * share);
}

}  // namespace keepward
