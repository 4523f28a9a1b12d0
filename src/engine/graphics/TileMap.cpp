/*
 * Keeps sprites by cell and draws them in the map's order. The cell size is not stored but asked
 * of the nearest TileGrid on each call, so a change to the grid moves the tiles at once. Bounds
 * and Draw both build on LocalBounds and so agree on where a tile lies.
 */
#include "engine/graphics/TileMap.h"

#include <optional>

#include "engine/graphics/DrawList.h"

namespace keepward {
namespace {

// With cells of 2 x 2, cell (2, -1) has its centre at (5, -1).
Vec2 LocalCenter(Vec2Int cell, Vec2 cellSize) { return (Vec2(cell) + 0.5f) * cellSize; }

Rect LocalBounds(Vec2Int cell, Vec2 cellSize, const Sprite& tile) {
  const Vec2 center = LocalCenter(cell, cellSize);
  const Rect bounds = tile.Bounds();
  return {center + bounds.min, center + bounds.max};
}

}  // namespace

TileMap::TileMap() {
  sortingLayer = SortingLayer::Ground;
  highlightable = false;
}

void TileMap::SetTile(Vec2Int cell, const Sprite& tile) {
  if (tile) {
    tiles[cell] = tile;
  } else {
    // Empty sprites are never stored, so TileCount counts real tiles only.
    tiles.erase(cell);
  }
}

Sprite TileMap::GetTile(Vec2Int cell) const {
  const auto found = tiles.find(cell);
  return found != tiles.end() ? found->second : Sprite();
}

Vec2 TileMap::CellSize() const {
  const Ref<TileGrid> grid = GetComponentInParent<TileGrid>();
  return grid ? grid->cellSize : Vec2(1);
}

Vec2 TileMap::CellCenter(Vec2Int cell) const {
  return Owner().WorldTransform().Point(LocalCenter(cell, CellSize()));
}

Rect TileMap::Bounds() const {
  const Vec2 cellSize = CellSize();
  // Starts with no rectangle, since a default one would be merged into the bounds of tiles that
  // lie far from it. Only a map without tiles falls back to it.
  std::optional<Rect> all;
  for (const auto& [cell, tile] : tiles) {
    const Rect bounds = LocalBounds(cell, cellSize, tile);
    all = all ? all->Union(bounds) : bounds;
  }
  return Owner().WorldTransform().Bounds(all.value_or(Rect()));
}

void TileMap::Draw(DrawList& list) const {
  // One transform for all tiles gives neighbours the very same corners, and so no cracks.
  const Vec2 cellSize = CellSize();
  for (const auto& [cell, tile] : tiles) {
    list.AddRect(tile, LocalBounds(cell, cellSize, tile), Owner().WorldTransform(), color);
  }
}

}  // namespace keepward
