#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

class MapSO;
class SpriteRenderer;
class TileMap;

/// Paints the transition screen in the land of a map: its ground, a straight stretch of its road,
/// and its castle, which the hero leaves between two maps. It is set up whenever a level starts,
/// so that after a won level it still shows the map just won; from an act's third map on the
/// castle stands mirrored and elsewhere.
class GenerateTransitionScreen final : public Component, public ISaveable {
 public:
  /// For the run's present act and map.
  void SetUpTransitionScreen();

  void SaveState() override {}
  void LoadStateAwake() override {}
  void LoadStateStart() override { SetUpTransitionScreen(); }

  Ref<TileMap> pathTilemap;
  Ref<SpriteRenderer> backgroundSpriteRenderer;
  Ref<SpriteRenderer> castleSprite;
  /// The road's row and length, in cells of a map of this size centred on the screen; it runs a
  /// cell further at either end.
  int mapWidth = 7;
  int mapHeight = 4;
  int pathYPos = 1;
  /// How far the castle stands from where it was placed, from the third map on.
  Vec2 castleShiftFromMap3{-1.1f, -5};

  /// What the screen was last set up for.
  Ref<MapSO> map;
  int mapN = 0;

 private:
  void Awake() override;
  void Start() override;

  /// Where and which way the castle was placed, which every set-up starts from.
  Vec2 castleAuthoredPosition{0};
  bool castleAuthoredFlip = false;

  DESIGNER_FIELDS(GenerateTransitionScreen, pathTilemap, backgroundSpriteRenderer, castleSprite,
                  mapWidth, mapHeight, pathYPos, castleShiftFromMap3)
};

}  // namespace keepward
