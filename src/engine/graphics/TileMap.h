#pragma once

#include <map>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

/// Gives the tile maps on and under its object the size of their cells, in world units.
class TileGrid final : public Component {
 public:
  Vec2 cellSize{1};

  DESIGNER_FIELDS(TileGrid, cellSize)
};

/// Sprites on the cells of a grid. Cell (0, 0) has its bottom left corner at the object's position;
/// a tile is drawn at its own size with its pivot on the centre of its cell.
class TileMap final : public Renderer {
 public:
  TileMap();

  /// An empty sprite clears the cell.
  void SetTile(Vec2Int cell, const Sprite& tile);
  Sprite GetTile(Vec2Int cell) const;
  void ClearAllTiles() { tiles.clear(); }
  int TileCount() const { return static_cast<int>(tiles.size()); }

  /// That of the nearest `TileGrid`; 1 x 1 without one.
  Vec2 CellSize() const;
  /// In world units.
  Vec2 CellCenter(Vec2Int cell) const;

  Rect Bounds() const override;
  void Draw(DrawList& list) const override;

  Color color;

 private:
  /// Top row first, so that a tile which overhangs its cell covers the one behind it.
  struct BackToFront {
    bool operator()(Vec2Int a, Vec2Int b) const { return a.y != b.y ? a.y > b.y : a.x < b.x; }
  };

  std::map<Vec2Int, Sprite, BackToFront> tiles;

  DESIGNER_FIELDS(TileMap, color)
};

}  // namespace keepward
