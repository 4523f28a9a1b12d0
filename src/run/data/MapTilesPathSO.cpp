/*
 * Translates a cell's direction letters into the road sprite to draw, by exact comparison, and
 * refuses a tile set with gaps. The reference returned points to a member, so it lasts as long as
 * this asset.
 */
#include "run/data/MapTilesPathSO.h"

#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"

namespace keepward {

const Sprite& MapTilesPathSO::GetDirectionTile(std::string_view directions) const {
  // The horizontal straight is matched in both orders. The other shapes have one spelling: "UR"
  // finds its tile, while "RU" falls through to tileOther.
  if (directions == "RL" || directions == "LR") return tileRL;
  if (directions == "UD") return tileUD;
  if (directions == "UR") return tileUR;
  if (directions == "RD") return tileDR;
  if (directions == "UL") return tileUL;
  if (directions == "DL") return tileDL;
  // The letters name the open sides and the tile names the closed one: "RDL" lacks U, hence
  // tileNoU.
  if (directions == "RDL") return tileNoU;
  if (directions == "URL") return tileNoD;
  if (directions == "UDL") return tileNoR;
  if (directions == "URD") return tileNoL;
  if (directions == "URDL") return tileAll;
  if (directions == "C") return tileCastle;
  CustomDebug::Log("Tile for '{}' not found", directions);
  return tileOther;
}

void MapTilesPathSO::CheckContent() const {
  // A cell of a shape without its tile would leave a gap in the road.
  const std::pair<const Sprite*, std::string_view> tiles[] = {
      {&tileRL, "tileRL"},      {&tileUD, "tileUD"},   {&tileUR, "tileUR"},
      {&tileDR, "tileDR"},      {&tileUL, "tileUL"},   {&tileDL, "tileDL"},
      {&tileNoU, "tileNoU"},    {&tileNoD, "tileNoD"}, {&tileNoR, "tileNoR"},
      {&tileNoL, "tileNoL"},    {&tileAll, "tileAll"}, {&tileCastle, "tileCastle"},
      {&tileOther, "tileOther"}};
  for (const auto& [tile, name] : tiles) {
    // Tests the sprite, not the pointer to it, which is set for every entry.
    if (!*tile)
      throw Failure(fmt::format("a road needs all thirteen of its tiles: {} is missing", name));
  }
}

}  // namespace keepward
