#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Grid.h"
#include "engine/math/Math.h"

namespace keepward {

/// What one cell of a generated map holds: which of its sides an enemy path runs through, as the
/// bits U 8, R 4, D 2 and L 1, or one of the special values below.
using TileCode = int;

namespace TileCodes {
inline constexpr TileCode kEmpty = 0;
/// A cell that a walk entered and gave up; only in the scratch grid of that walk.
inline constexpr TileCode kDeadEnd = -1;
/// The cell left of the castle, until a path reaches it.
inline constexpr TileCode kEnd = 99;
inline constexpr TileCode kCastle = 100;
}  // namespace TileCodes

/// A map's cells, indexed [x, y] from the lower left.
using TileCodeGrid = Grid<TileCode>;

/// Where the cells of a W x H map lie in the world when its option stands at the origin: the grid
/// is centred there whether W and H are odd or even, and each cell is `tileSize` wide.
struct MapGeometry {
  int width = 0;
  int height = 0;
  float tileSize = 1;

  /// A grid point (cell corners are whole numbers) as a world point.
  Vec2 GridToWorld(Vec2 grid) const {
    return {(grid.x - width / 2.0f) * tileSize, (grid.y - height / 2.0f) * tileSize};
  }
  Vec2 WorldToGrid(Vec2 world) const {
    return {world.x / tileSize + width / 2.0f, world.y / tileSize + height / 2.0f};
  }
  /// A point of a cell, given from 0 to 1 across it.
  Vec2 CellPoint(Vec2Int cell, Vec2 within = Vec2(0.5f)) const {
    return GridToWorld(Vec2(cell) + within);
  }
  Vec2 CellCenter(Vec2Int cell) const { return CellPoint(cell); }

  /// What the level camera frames: the map with a tile to spare at the sides and one and a half
  /// above and below, widened to 16:9.
  Vec2 ViewSize() const {
    const float w = static_cast<float>(width + 2) * tileSize;
    const float h = static_cast<float>(height + 3) * tileSize;
    constexpr float kAspect = 16.0f / 9.0f;
    return {std::max(w, kAspect * h), std::max(h, w / kAspect)};
  }
  /// The middle of that view: what widening adds lies left of the map, towards the starts.
  Vec2 ViewCenter() const {
    return {-(ViewSize().x - static_cast<float>(width + 2) * tileSize) / 2, 0};
  }
};

/// The code of the map's cells, their text form as direction letters, and the pattern of path
/// nodes that each kind of road tile covers.
class UtilsMapEncoding {
 public:
  /// Nodes per side of a cell in the path graph.
  static constexpr int kNodesPerTile = 10;

  /// "E" and "C" give the end cell and the castle; otherwise the bits of the letters found, in any
  /// order.
  static TileCode EncodeTileDirections(std::string_view directions);
  /// The letters of the set bits in the order U, R, D, L; "E", "C", or nothing for codes <= 0.
  static std::string DecoTileDirections(TileCode code);
  /// The bit of one of "U", "R", "D", "L"; 0 for anything else.
  static TileCode GetEncodingOfDirection(std::string_view direction);
  /// "U" for "D", "R" for "L" and so on; nothing for anything else.
  static std::string GetContraryDirection(std::string_view direction);

  /// Whether the tile is one of the four curves, where building nodes may stand.
  static bool IsCurve(std::string_view directions);

  /// The nodes of a cell's 10 x 10 block on which enemies may walk: middle, arms U, D, L, R, then
  /// the inner corners of a junction. None for codes <= 0.
  static std::vector<Vec2Int> GetNodesTile(TileCode code);
  static std::vector<Vec2Int> GetMiddleTileNodes(std::string_view directions);
  /// Only for junctions of three or four sides.
  static std::vector<Vec2Int> GetExtraTileNodesCorners(std::string_view directions);
};

}  // namespace keepward
