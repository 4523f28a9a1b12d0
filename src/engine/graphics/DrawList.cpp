/*
 * Turns sprites, rectangles and raw quads into a flat list of entries, clipped and in painting
 * order. The public adders build quads and hand them to `Add`, which drops invisible ones, lists
 * an outline ahead of its picture so that it lies behind, and splits pictures whose texture is
 * shifted; `AppendClipped` then cuts the result to the current clips. Entries refer to materials
 * by index, where 0 is the plain one and, for the highlight, means none. Material, highlight,
 * clips and open figures are state that shapes later additions, so they must be set first.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace keepward {
namespace {

/// How far a quad's position moves for a whole step of u and of v.
struct Slopes {
  Vec2 alongU{0, 0};
  Vec2 alongV{0, 0};
};

// Solves for the slopes from corners 0, 1 and 3, taking the quad to be a parallelogram. A quad 200
// wide that shows u from 0 to 0.5 has a slope of 400 along u. Without any area in uv there is no
// solution, and both slopes are zero.
Slopes SlopesOf(const Quad& quad) {
  const Vec2 side = quad[1].position - quad[0].position;
  const Vec2 up = quad[3].position - quad[0].position;
  const Vec2 uvSide = quad[1].uv - quad[0].uv;
  const Vec2 uvUp = quad[3].uv - quad[0].uv;
  const float area = uvSide.x * uvUp.y - uvSide.y * uvUp.x;
  if (area == 0) return {};
  return {(side * uvUp.y - up * uvSide.y) / area, (up * uvSide.x - side * uvUp.x) / area};
}

/// A stretched picture gets a level between those that its two axes would like.
float MeanLength(Vec2 a, Vec2 b) {
  // The geometric mean, held to twice the shorter length: 1 and 2.25 give 1.5, but 1 and 9 give 2
  // instead of 3.
  const auto [shorter, longer] = std::minmax({Length(a), Length(b)});
  return std::min(std::sqrt(shorter * longer), shorter * 2);
}

const BakedSprite* BakedOf(const Picture& picture) {
  const auto* const* sprite = std::get_if<const SpriteSource*>(&picture.source);
  return sprite != nullptr ? &(*sprite)->baked : nullptr;
}

// The slopes are for the whole picture even if the quad shows a part of it, hence the division by
// the full baked size. Anything but a sprite gets 0.
float UnitLengthOf(const Picture& picture, const Quad& quad) {
  const BakedSprite* sprite = BakedOf(picture);
  if (sprite == nullptr) return 0;
  const Slopes slopes = SlopesOf(quad);
  return MeanLength(slopes.alongU / sprite->width, slopes.alongV / sprite->height);
}

float ScaleOf(const Affine& transform) { return MeanLength(transform.xAxis, transform.yAxis); }

/// Which way a texture coordinate on the picture's edge faces.
float Outward(float coordinate) {
  constexpr float kTolerance = 1e-4f;
  if (coordinate < kTolerance) return -1;
  return coordinate > 1 - kTolerance ? 1 : 0;
}

}  // namespace

Picture::Picture(const Sprite& sprite) {
  if (sprite) source = sprite.Source();
}

void DrawList::Reset(const Rect& view, float viewPixelsPerUnit) {
  pixelsPerUnit = viewPixelsPerUnit;
  entries.clear();
  figureOutlines.clear();
  // Slot 0 must exist, because `Add` looks up the current material even when none was set. The
  // view likewise stays the first clip, so that `Visible` has something to return.
  materials.assign(1, {});
  clips.assign(1, view);
  slantedEdges.clear();
  material = 0;
  highlight = 0;
  openFigures = 0;
}

// Indices stay valid until `Reset`, since nothing else shrinks the list. Equal properties
// remembered twice take two slots.
std::uint32_t DrawList::Remember(const MaterialProperties& properties) {
  if (properties.IsEmpty()) return 0;
  materials.push_back(properties);
  return static_cast<std::uint32_t>(materials.size() - 1);
}

void DrawList::SetMaterial(const MaterialProperties& properties) {
  material = Remember(properties);
}

void DrawList::SetHighlight(const std::optional<MaterialProperties>& outline) {
  highlight = outline ? Remember(*outline) : 0;
}

void DrawList::AddQuad(const Picture& picture, const Quad& quad) {
  Add(picture, quad, UnitLengthOf(picture, quad));
}

void DrawList::AddRect(const Picture& picture, const Rect& rect, const Affine& transform,
                       Color color, const Rect& uv) {
  AddQuad(picture, MakeQuad(rect, transform, color, uv));
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, Color color) {
  // An empty sprite draws nothing here, while `AddRect` would draw it as plain white.
  if (sprite) AddRect(sprite, sprite.Bounds(), transform, color);
}

void DrawList::AddUnhighlighted(const Sprite& sprite, const Affine& transform, Color color) {
  // The sprite may still get the outline of its own material.
  const std::uint32_t suspended = std::exchange(highlight, 0);
  AddSprite(sprite, transform, color);
  highlight = suspended;
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Affine& transform,
                         Color color, float unitLength) {
  if (!sprite) return AddRect(sprite, rect, transform, color);
  const SpriteBorder border = sprite.Border();
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  const Vec2 room = rect.Size();
  if (low + high == Vec2(0, 0)) return AddRect(sprite, rect, transform, color);

  // Both axes shrink alike, which keeps round corners round.
  for (const int axis : {0, 1}) {
    // Borders of 10 and 10 in a room of 15 bring a unit length of 1 down to 0.75.
    const float borders = low[axis] + high[axis];
    if (borders > 0) unitLength = std::min(unitLength, room[axis] / borders);
  }
  const std::array lines{rect.min, rect.min + low * unitLength, rect.max - high * unitLength,
                         rect.max};
  const std::array uvs{Vec2(0, 0), low / sprite.Size(), Vec2(1, 1) - high / sprite.Size(),
                       Vec2(1, 1)};
  // All nine cells share this length. Measured cell by cell, the stretched ones would ask for
  // another mipmap level than the corners.
  const float placedUnitLength = unitLength * ScaleOf(transform);
  BeginFigure();
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      // Skips cells without area, such as the middle when the borders take up all the room.
      if (lines[x + 1].x <= lines[x].x || lines[y + 1].y <= lines[y].y) continue;
      const auto cell = [&](const auto& grid) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
      };
      Add(sprite, MakeQuad(cell(lines), transform, color, cell(uvs)), placedUnitLength);
    }
  }
  EndFigure();
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, const Affine& transform,
                        Color color, float unitLength) {
  const Vec2 tile = sprite.Size() * unitLength;
  // A tile without size would never get the loops below past the end of `room`.
  if (tile.x <= 0 || tile.y <= 0) return AddRect(sprite, rect, transform, color);
  const Vec2 room = rect.Size();
  const float placedUnitLength = unitLength * ScaleOf(transform);
  BeginFigure();
  for (int y = 0; static_cast<float>(y) * tile.y < room.y; ++y) {
    for (int x = 0; static_cast<float>(x) * tile.x < room.x; ++x) {
      const Vec2 low = rect.min + Vec2(x, y) * tile;
      // The last tiles are cut, not squeezed: tiles of 40 in a room of 100 end with one from 80 to
      // 100, whose uv stops at 0.5.
      const Vec2 high = glm::min(rect.min + Vec2(x + 1, y + 1) * tile, rect.max);
      const Rect uv{{0, 0}, (high - low) / tile};
      Add(sprite, MakeQuad({low, high}, transform, color, uv), placedUnitLength);
    }
  }
  EndFigure();
}

void DrawList::Add(const Picture& picture, const Quad& quad, float unitLength) {
  const MaterialProperties& properties = materials[material];
  const auto isClear = [](const QuadCorner& corner) { return corner.color.a <= 0; };
  if (properties.Get(MaterialFloat::Alpha) <= 0 || std::ranges::all_of(quad, isClear)) return;

  Entry entry{picture, quad, unitLength, material};
  // The highlight replaces the material's own outline. Either is added before the picture itself,
  // and from the quad as it was before any texture offset.
  if (highlight != 0) {
    AddOutline(entry, highlight);
  } else if (properties.Get(MaterialFloat::OutlineAlpha) > 0) {
    AddOutline(entry, material);
  }

  const Vec2 offset = properties.TextureOffset();
  if (offset == Vec2(0, 0)) return AppendClipped(entry, entries);

  // A picture in an atlas cannot wrap, so the quad is split where the picture ends.
  const bool repeats = properties.Get(MaterialFloat::TextureRepeat) > 0;
  // Keeps the shift from 0 up to 1, so that uv within the picture stays below 2 and four copies
  // are enough. An offset of 0.25 moves u to 0.25..1.25: the first copy shows 0.25..1, and the one
  // moved back by 1 shows 0..0.25. Without repeating, what leaves the picture is cut off.
  const Vec2 shift = repeats ? offset - glm::floor(offset) : offset;
  std::vector<Quad> pieces;
  for (const Vec2 copy : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    Quad shifted = quad;
    for (QuadCorner& corner : shifted) corner.uv += shift - copy;
    CutQuad(shifted, &QuadCorner::uv, kWholePicture, pieces);
    if (!repeats) break;
  }
  for (const Quad& piece : pieces) {
    entry.quad = piece;
    AppendClipped(entry, entries);
  }
}

// Grows the quad to make room for the line, moving position and uv together so that the picture
// keeps its place and scale. With a width of 2 on a sprite baked 100 wide and drawn 200 wide, an
// edge moves by 0.02 in u and 4 in position.
void DrawList::AddOutline(Entry entry, std::uint32_t outlineMaterial) {
  const BakedSprite* sprite = BakedOf(entry.picture);
  if (sprite == nullptr) return;
  const Slopes slopes = SlopesOf(entry.quad);
  const Vec2 reach = materials[outlineMaterial].Get(MaterialFloat::OutlineWidth) /
                     Vec2(sprite->width, sprite->height);
  for (QuadCorner& corner : entry.quad) {
    // Corners inside the picture stay put, so the inner seams of a sliced sprite do not overlap.
    const Vec2 step = Vec2(Outward(corner.uv.x), Outward(corner.uv.y)) * reach;
    corner.uv += step;
    corner.position += slopes.alongU * step.x + slopes.alongV * step.y;
  }
  entry.material = outlineMaterial;
  entry.isOutline = true;
  AppendClipped(entry, openFigures > 0 ? figureOutlines : entries);
}

void DrawList::AppendClipped(const Entry& entry, std::vector<Entry>& to) {
  const Rect bounds = BoundsOf(entry.quad);
  if (!bounds.Overlaps(Visible())) return;
  // The graphics card cuts at the edge of the view by itself.
  const bool inside = clips.size() == 1 || bounds.Intersection(Visible()) == bounds;
  if (inside && slantedEdges.empty()) return to.push_back(entry);

  std::vector<Quad> pieces;
  CutQuad(entry.quad, &QuadCorner::position, Visible(), pieces);
  std::vector<Quad> kept;
  // Each edge cuts what the one before it left, which amounts to the intersection of all clips.
  // The width passed along is that of one pixel in list units.
  for (const auto& [clip, edge] : slantedEdges) {
    kept.clear();
    for (const Quad& piece : pieces) CutQuad(piece, edge, 1 / pixelsPerUnit, kept);
    pieces.swap(kept);
  }
  for (const Quad& piece : pieces) to.emplace_back(entry).quad = piece;
}

void DrawList::PushClip(const Rect& area) {
  const Rect common = area.Intersection(Visible());
  // Areas that do not meet leave an empty rectangle rather than one turned inside out. It is
  // pushed all the same, so that each push has its pop.
  clips.push_back({common.min, glm::max(common.min, common.max)});
}

void DrawList::PushClip(std::span<const Vec2> outline, const Affine& transform) {
  std::vector<Vec2> corners;
  for (const Vec2 corner : outline) corners.push_back(transform.Point(corner));
  Rect bounds = corners.empty() ? Rect{} : Rect{corners[0], corners[0]};
  Vec2 middle(0);
  for (const Vec2 corner : corners) {
    bounds = bounds.Union({corner, corner});
    middle += corner / static_cast<float>(corners.size());
  }
  PushClip(bounds);

  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 along = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
    if (std::abs(along.x * along.y) < 1e-4f) continue;  // The bounds cut there already.
    HalfPlane edge{corners[i], {-along.y, along.x}};
    // The mean of the corners lies inside a convex outline, so it tells which side to keep
    // whichever way the outline is wound.
    if (edge.DepthOf(middle) < 0) edge.inward = -edge.inward;
    // Relies on the bounds having been pushed above: the last index is then this clip's own, by
    // which `PopClip` finds its edges.
    slantedEdges.emplace_back(clips.size() - 1, edge);
  }
}

void DrawList::PopClip() {
  // The view itself is never popped, so a pop too many changes nothing.
  if (clips.size() > 1) clips.pop_back();
  std::erase_if(slantedEdges, [this](const auto& edge) { return edge.first >= clips.size(); });
}

void DrawList::BeginFigure() {
  // Just the outermost figure sets the start. It is an index because an iterator would not survive
  // the growth of `entries`.
  if (openFigures++ == 0) figureStart = entries.size();
}

// Closing an inner figure only counts down. The outermost one moves the collected outlines in
// front of the figure's first entry; a call without an open figure is ignored.
void DrawList::EndFigure() {
  if (openFigures == 0 || --openFigures > 0) return;
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(figureStart), figureOutlines.begin(),
                 figureOutlines.end());
  figureOutlines.clear();
}

// Must go through `EndFigure`, or the outlines still held back would be missing from the entries.
// Entries and materials are kept.
void DrawList::RestoreDefaults() {
  while (openFigures > 0) EndFigure();
  clips.erase(clips.begin() + 1, clips.end());
  slantedEdges.clear();
  material = 0;
  highlight = 0;
}

}  // namespace keepward
