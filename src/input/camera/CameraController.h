#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

class Camera;
class CameraZoom;
class SettingsManager;
class UIManager;

/// The level's camera, which is also where the player hears from. It frames the map being played,
/// or the walk between two maps, and keeps within it however it is zoomed; it scrolls when the
/// mouse touches an edge of the screen or a finger drags, and follows the hero when asked to.
///
/// The framed area is the map with a tile to spare at each side and one and a half above and
/// below, widened to 16:9: the widening goes to the left of the map, towards the starts, and
/// equally up and down. On an act's fifth map all of it lies `_map5OffsetX` further right.
class CameraController final : public Component, public ISaveable {
 public:
  static inline Ref<CameraController> Instance;

  /// The framed area, in world units; the path graph covers as much.
  Vec2 GetMapDimensions() const { return {forcedExtendedMapWidth, forcedExtendedMapHeight}; }
  /// Where the middle of that area lies.
  Vec2 GetMapCenterOffset() const;
  /// Whether the point lies in that area, edges included.
  bool IsPositionInsideBounds(Vec2 point) const;
  /// From the lower left corner of the view to the map's lower left corner.
  Vec2 GetMapCornerOffset() const;

  /// Reads the size of the current map, and frames it.
  void LoadMapDimensions();
  /// Frames the walk between two maps, at the widest zoom.
  void SetTransitionPhaseBounds();
  /// Frames whichever the run's phase shows, at the zoom a level begins with.
  void RecalculateMapBounds();
  /// Works out where the camera may stand at its present zoom, and puts it there.
  void UpdateCameraBounds();
  Vec2 ClampPosition(Vec2 position) const;

  Vec2 GetMinBounds() const { return minBounds; }
  Vec2 GetMaxBounds() const { return maxBounds; }
  bool IsFollowingPlayer() const { return _isFollowingPlayer; }

  void SaveState() override {}
  void LoadStateAwake() override {}
  void LoadStateStart() override { RecalculateMapBounds(); }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void UpdateCameraSettings();
  /// Towards the edges that the pointer stands at, or none.
  Vec2 EdgeScrollDirection() const;
  bool IsMouseNearScreenEdge() const;
  void ScrollCamera();
  void MoveBy(Vec2 step);
  void ToggleFollowPlayer() { _isFollowingPlayer = !_isFollowingPlayer; }
  void HandleStartTransitionPhase();
  bool IsOnMap5() const { return _mapN == 5; }

  Ref<SceneObject> player;
  float scrollZoneSize = 10;
  float transitionMapHeight = 20;
  Ref<SettingsManager> _settingsManager;
  float _followPlayerSpeed = 1;
  bool _alwaysFollowPlayer = false;
  float _scrollSpeed = 1;
  Vec2 minBounds{};
  Vec2 maxBounds{};
  float _map5OffsetX = 3;
  float _tileGridSize = 3;
  float mapWidth = 39;
  float mapHeight = 27;
  int _mapN = 1;
  float forcedExtendedMapHeight = 27;
  float forcedExtendedMapWidth = 48;
  bool _isFollowingPlayer = false;
  Ref<Camera> mainCamera;
  Ref<CameraZoom> cameraZoom;
  Ref<UIManager> managerUI;
  Ref<SceneObject> topBarRectTransform;
  float uiTopHeightPixels = 150;
  /// Edges scroll only once the mouse has been seen, so a pointer that never came into the window
  /// does not hold the camera at a corner.
  Vec2 pointerAtStart{};
  bool pointerSeen = false;

  DESIGNER_FIELDS(CameraController, scrollZoneSize, transitionMapHeight, _map5OffsetX,
                  _tileGridSize, mapWidth, mapHeight, topBarRectTransform)
};

}  // namespace keepward
