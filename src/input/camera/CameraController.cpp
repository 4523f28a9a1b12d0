#include "input/camera/CameraController.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {
namespace {

/// TODO: recompute only when the camera starts and when a level phase starts.
MapGeometry CurrentMap() {
  const Ref<ProceduralMapsGenerator> generator = FindOfType<ProceduralMapsGenerator>();
  const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  const Ref<MapSO> map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  if (!generator || !map) return {};
  return {map->GetMapsDB().MapWidth, map->GetMapsDB().MapHeight, generator->GetTileSize()};
}

}  // namespace

Vec2 CameraController::GetMapDimensions() const { return CurrentMap().ViewSize(); }

Vec2 CameraController::GetMapCenterOffset() const {
  const bool lastMap = RunManager::Instance && RunManager::Instance->MapN == 5;
  return CurrentMap().ViewCenter() + Vec2(lastMap ? _map5OffsetX : 0, 0);
}

bool CameraController::IsPositionInsideBounds(Vec2 point) const {
  const Vec2 size = GetMapDimensions();
  const Vec2 offset = point - GetMapCenterOffset();
  return std::abs(offset.x) <= size.x / 2 && std::abs(offset.y) <= size.y / 2;
}

}  // namespace keepward
