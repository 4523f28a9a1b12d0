#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Camera;
class SettingsManager;
class UIManager;

/// Zooms the level's camera by changing how much of the world it shows: the zoom keys and a pinch
/// at a steady rate, the mouse wheel by how far it turned. The view never comes closer than
/// `minZoom`, nor goes further out than the whole map or `maxZoomGlobal`, whichever is nearer.
class CameraZoom final : public Component {
 public:
  /// The upper limit for a map of that size in world units; the camera's size is kept within the
  /// limits at once, and nobody is told.
  void ReCalculateMapMaxZoom(float mapWidth, float mapHeight);
  /// The widest view, as between two maps. Nobody is told.
  void ForceMaxZoom();
  /// The view at which a level begins. Nobody is told.
  void ForceMapZoom();
  /// The player's zoom: a positive amount comes closer.
  void ZoomCamera(float zoomAmount);

  float GetMaxZoom() const { return maxZoom; }
  float GetMinZoom() const { return minZoom; }

  /// The height in pixels of a bar of the interface, or 0 without one.
  static float HeightInPixels(const Ref<SceneObject>& bar);

  /// Raised after the player changed the camera's size.
  Event<> OnZoomInOut;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void ReadSettings();
  float GetSize() const;
  void SetSize(float size);
  /// The lower limit is tested first, so a map smaller than the closest view gets `maxZoom`.
  float Clamp(float size) const;

  float minZoom = 2.5f;
  float maxZoomGlobal = 6.5f;
  float maxZoom = 6.5f;
  Ref<Camera> mainCamera;
  Ref<SceneObject> topBarRectTransform;
  float uiTopHeightPixels = 150;
  Ref<UIManager> managerUI;
  Ref<SettingsManager> _settingsManager;
  float _zoomStrength = 1;
  float _targetZoom = 0;
  float _zoomKeyToWheelConversion = 0.5f;
  float _zoomStrengthBase = 1.5f;

  DESIGNER_FIELDS(CameraZoom, minZoom, maxZoomGlobal, topBarRectTransform, uiTopHeightPixels,
                  _zoomKeyToWheelConversion, _zoomStrengthBase)
};

}  // namespace keepward
