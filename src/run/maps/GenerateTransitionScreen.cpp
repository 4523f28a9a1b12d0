#include "run/maps/GenerateTransitionScreen.h"

#include "core/util/CustomDebug.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TileMap.h"
#include "engine/platform/Log.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/data/MapSO.h"

namespace keepward {
namespace {

/// From this map of an act on, the castle stands mirrored and shifted.
constexpr int kFirstShiftedMap = 3;

/// Floored, as the road's cells are counted from the screen's middle.
int HalfDown(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

}  // namespace

void GenerateTransitionScreen::Awake() {
  if (castleSprite) {
    castleAuthoredPosition = castleSprite->GetObject()->LocalPosition();
    castleAuthoredFlip = castleSprite->flipX;
  }
}

void GenerateTransitionScreen::Start() {
  SetUpTransitionScreen();
  if (const Ref<RunManager> run = RunManager::Instance) {
    run->OnStartLevelPhase.Subscribe(this, &GenerateTransitionScreen::SetUpTransitionScreen);
  }
}

void GenerateTransitionScreen::SetUpTransitionScreen() {
  const Ref<RunManager> run = RunManager::Instance;
  const int act = run ? run->Act : 1;
  mapN = run ? run->MapN : 1;
  const Ref<MapListSO> maps = Content().Catalogue<MapListSO>();
  map = maps ? maps->GetMapSOForActMapN(act, mapN) : nullptr;
  if (!map) {
    Log::Error("The transition screen finds no map {}-{} to show", act, mapN);
    return;
  }
  CustomDebug::Log("The transition screen shows map {}-{}", act, mapN);

  if (pathTilemap && map->PathTiles) {
    pathTilemap->ClearAllTiles();
    const Sprite& road = map->PathTiles->GetDirectionTile("LR");
    const int row = pathYPos - HalfDown(mapHeight);
    for (int i = -1; i <= mapWidth; ++i) pathTilemap->SetTile({i - HalfDown(mapWidth), row}, road);
  }
  if (backgroundSpriteRenderer) map->PaintBackground(*backgroundSpriteRenderer);

  if (castleSprite) {
    if (map->Castle) {
      const auto picture =
          map->Castle.Root()->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
      if (picture) castleSprite->sprite = picture->sprite;
    }
    // Always from where it was placed, so that setting up the same map twice, or a restore on a
    // later map, leaves it in the one right place.
    const bool shifted = mapN >= kFirstShiftedMap;
    castleSprite->flipX = shifted ? !castleAuthoredFlip : castleAuthoredFlip;
    castleSprite->GetObject()->SetLocalPosition(castleAuthoredPosition +
                                                (shifted ? castleShiftFromMap3 : Vec2(0)));
  }
}

}  // namespace keepward
