#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/graphics/MaterialProperties.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

class RenderTexture;
class Texture;

/// What a quad shows: a sprite, a texture, what a camera saw, or else plain white. It owns none of
/// them, so it lasts only for the frame being drawn.
struct Picture {
  Picture() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  Picture(const Sprite& sprite);
  Picture(const Texture& texture) : source(&texture) {}
  Picture(const RenderTexture& texture) : source(&texture) {}
  // NOLINTEND(google-explicit-constructor)

  std::variant<std::monostate, const SpriteSource*, const Texture*, const RenderTexture*> source;

  bool operator==(const Picture&) const = default;
};

/// The quads of one view, back to front, with y up: world units for a camera, pixels for an
/// overlay. Filling it needs no window. Neither clipping nor materials break a batch.
class DrawList {
 public:
  /// One quad as the painter gets it.
  struct Entry {
    Picture picture;
    Quad quad;
    /// How long one SVG unit of a sprite is here, which chooses the mipmap level.
    float unitLength = 0;
    std::uint32_t material = 0;
    /// Whether it shows only the line around the picture's ink.
    bool isOutline = false;
  };

  /// `view` is the area that will be seen; quads wholly outside it are dropped.
  explicit DrawList(const Rect& view = {}, float pixelsPerUnit = 1) { Reset(view, pixelsPerUnit); }
  void Reset(const Rect& view, float viewPixelsPerUnit);

  const Rect& View() const { return clips.front(); }
  /// How many pixels one unit of this list will cover.
  float PixelsPerUnit() const { return pixelsPerUnit; }

  /// The material of everything added from now on. A renderer starts with its own, and an overlay
  /// with a plain one.
  void SetMaterial(const MaterialProperties& properties);

  void AddQuad(const Picture& picture, const Quad& quad);
  /// Stretches `uv` of the picture over `rect`.
  void AddRect(const Picture& picture, const Rect& rect, const Affine& transform, Color color,
               const Rect& uv = kWholePicture);
  /// A sprite at its size in world units, with its pivot at the origin of `transform`.
  void AddSprite(const Sprite& sprite, const Affine& transform, Color color);
  /// The same, but left out of any highlight, as the shadow under a figure must be.
  void AddUnhighlighted(const Sprite& sprite, const Affine& transform, Color color);
  /// Nine-slices a sprite over `rect`, in whose units one SVG unit is `unitLength` long. The
  /// borders shrink when they do not fit.
  void AddSliced(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color,
                 float unitLength = 1);
  /// Repeats a sprite over `rect` from the bottom left corner.
  void AddTiled(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color,
                float unitLength = 1);

  /// Cuts what follows to `area` (in the list's own units) and to every clip before it.
  void PushClip(const Rect& area);
  /// The same for a convex outline, wound either way and placed by `transform`.
  void PushClip(std::span<const Vec2> outline, const Affine& transform);
  void PopClip();
  /// The rectangle around the part of the view that is not clipped away.
  const Rect& Visible() const { return clips.back(); }

  /// The quads between these two calls are one figure, such as the limbs of a rig: their outlines
  /// go behind all of them rather than across each other. Figures may nest.
  void BeginFigure();
  void EndFigure();
  /// While set, every sprite added gets this outline whatever its material.
  void SetHighlight(const std::optional<MaterialProperties>& outline);

  /// Ends the figures and clips left open, and forgets the material.
  void RestoreDefaults();

  std::span<const Entry> Entries() const { return entries; }
  std::span<const MaterialProperties> Materials() const { return materials; }

 private:
  void Add(const Picture& picture, const Quad& quad, float unitLength);
  void AddOutline(Entry entry, std::uint32_t outlineMaterial);
  void AppendClipped(const Entry& entry, std::vector<Entry>& to);
  std::uint32_t Remember(const MaterialProperties& properties);

  float pixelsPerUnit = 1;
  std::vector<Entry> entries;
  std::vector<MaterialProperties> materials;
  std::uint32_t material = 0;
  std::uint32_t highlight = 0;
  std::vector<Rect> clips;  ///< The first is the view.
  /// The edges of the clips that do not run along an axis, each with the index of its clip.
  std::vector<std::pair<std::size_t, HalfPlane>> slantedEdges;
  int openFigures = 0;
  std::size_t figureStart = 0;
  std::vector<Entry> figureOutlines;
};

}  // namespace keepward
