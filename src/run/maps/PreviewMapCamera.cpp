/*
 * Switches the preview camera with the run's phases: off at `Start` and when a level begins, on at
 * a transition, when its view is also sized to the coming map. `MoveCamera` changes only the
 * position, so that size holds wherever it is sent.
 */
#include "run/maps/PreviewMapCamera.h"

#include "engine/content/ContentLibrary.h"
#include "engine/graphics/Camera.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/data/MapSO.h"

namespace keepward {
namespace {

/// The width of a map's cell, in world units.
constexpr float kCellUnits = 3;

}  // namespace

void PreviewMapCamera::Start() {
  previewMapCamera = GetComponent<Camera>();
  SetCameraEnabled(false);
  if (const Ref<RunManager> run = RunManager::Instance) {
    run->OnStartLevelPhase.Subscribe(this, [this] { SetCameraEnabled(false); });
    run->OnStartTransitionPhase.Subscribe(this, &PreviewMapCamera::HandleStartTransitionPhase);
  }
}

void PreviewMapCamera::MoveCamera(Vec2 mapCenterPosition) {
  Owner().SetPosition(mapCenterPosition);
}

void PreviewMapCamera::SetCameraEnabled(bool enabled) {
  if (previewMapCamera) previewMapCamera->SetEnabled(enabled);
}

void PreviewMapCamera::HandleStartTransitionPhase() {
  SetCameraEnabled(true);
  const Ref<RunManager> run = RunManager::Instance;
  const Ref<MapListSO> maps = Content().Catalogue<MapListSO>();
  // Between two maps, the run's map is already the coming one.
  const Ref<MapSO> map = maps && run ? maps->GetMapSOForActMapN(run->Act, run->MapN) : nullptr;
  if (!previewMapCamera || !map) return;
  const MapsDB& row = map->GetMapsDB();
  // Half the view's height, and the larger need wins so that the whole map fits: 24 by 10 cells at
  // aspect 1.6 need 72 / 3.2 = 22.5 for the width and 15 for the height.
  previewMapCamera->orthographicSize =
      std::max(kCellUnits * static_cast<float>(row.MapWidth) / (2 * previewMapCamera->Aspect()),
               kCellUnits * static_cast<float>(row.MapHeight) * 0.5f);
}

}  // namespace keepward
