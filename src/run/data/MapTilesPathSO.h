#pragma once

#include "engine/content/Definition.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

/// The road tiles of one land, one for each shape that a cell's paths can take.
class MapTilesPathSO final : public Definition {
 public:
  /// The tile for a cell's direction letters ("RL", "URD", "C" ...). "LR" is the straight
  /// horizontal tile too; anything unknown gets `tileOther`, with a log line.
  const Sprite& GetDirectionTile(std::string_view directions) const;

  Sprite tileRL;
  Sprite tileUD;
  Sprite tileUR;
  Sprite tileDR;
  Sprite tileUL;
  Sprite tileDL;
  Sprite tileNoU;
  Sprite tileNoD;
  Sprite tileNoR;
  Sprite tileNoL;
  Sprite tileAll;
  Sprite tileCastle;
  Sprite tileOther;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(MapTilesPathSO, tileRL, tileUD, tileUR, tileDR, tileUL, tileDL, tileNoU, tileNoD,
                  tileNoR, tileNoL, tileAll, tileCastle, tileOther)
};

}  // namespace keepward
