#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Atlas.h"

namespace keepward {

/// Keeps on the graphics card the pictures that are being drawn. Of a sprite's mipmap chain it
/// loads only the levels in use, so memory follows what is on screen rather than how much art
/// there is.
class PictureStore {
 public:
  /// Where a picture is on the card: its corner (0, 0) and the way from there to (1, 1).
  struct Place {
    unsigned texture = 0;
    Vec2 origin{0, 0};
    Vec2 extent{1, 1};
  };

  PictureStore();

  /// Loads the picture if need be, at the level that suits `pixelsPerUnit` (per SVG unit).
  /// Nothing when the atlas is full: then call MakeRoom and look up every picture again.
  std::optional<Place> Find(const Picture& picture, float pixelsPerUnit);
  /// Empties the atlas, and enlarges it if it filled up quickly.
  void MakeRoom();
  /// The pixels behind a render texture.
  GpuTexture& TargetOf(const RenderTexture& texture);
  /// Lets go of large pictures that have not been drawn for a while.
  void EndFrame();

  int AtlasPageCount() const { return atlas->PageCount(); }
  /// The pictures too large for the atlas that are loaded, each in its own texture.
  int LargePictureCount() const;

 private:
  /// One loaded picture: in a slot of the atlas or, if too large for that, in its own texture.
  struct Resident {
    Atlas::Slot slot;
    std::unique_ptr<GpuTexture> own;
    /// The world's frame when it was last drawn.
    std::int64_t lastFrame = 0;
    std::uint64_t revision = 0;
    std::weak_ptr<const void> lifetime;
  };

  std::optional<Place> FindLevel(const SpriteSource& sprite, std::size_t level);
  std::optional<Place> FindTexture(const Texture& texture);
  std::optional<Resident> Reserve(int width, int height, int largestShared);
  void Upload(const Resident& resident, const Bitmap& pixels, int firstRow, int rowCount) const;
  Place Use(Resident& resident) const;

  std::optional<Atlas> atlas;
  /// By the address of a sprite's level or of a texture.
  std::unordered_map<const void*, Resident> residents;
  std::map<const RenderTexture*, GpuTexture> targets;
  Texture white{Bitmap(1, 1, {255, 255, 255, 255})};
  /// The world's frame when large pictures were last let go.
  std::int64_t lastSweep = 0;
  /// The world's frame when the atlas was last emptied.
  std::int64_t worldFrameEmptied = 0;
};

}  // namespace keepward
