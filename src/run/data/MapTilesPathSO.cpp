#include "run/data/MapTilesPathSO.h"

#include "core/util/CustomDebug.h"

namespace keepward {

const Sprite& MapTilesPathSO::GetDirectionTile(std::string_view directions) const {
  if (directions == "RL" || directions == "LR") return tileRL;
  if (directions == "UD") return tileUD;
  if (directions == "UR") return tileUR;
  if (directions == "RD") return tileDR;
  if (directions == "UL") return tileUL;
  if (directions == "DL") return tileDL;
  if (directions == "RDL") return tileNoU;
  if (directions == "URL") return tileNoD;
  if (directions == "UDL") return tileNoR;
  if (directions == "URD") return tileNoL;
  if (directions == "URDL") return tileAll;
  if (directions == "C") return tileCastle;
  CustomDebug::Log("Tile for '{}' not found", directions);
  return tileOther;
}

}  // namespace keepward
