#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/Painter.h"

namespace keepward {

/// Remembers what the views of the last painted frame held, so that a frame which would paint
/// exactly the same (a paused battle, a menu at rest) need be neither painted nor shown again.
class FrameMemory {
 public:
  /// One list as it is to be painted: onto what, after clearing to which colour, if any.
  struct View {
    Painter::Surface surface;
    std::optional<Color> clear;
    const DrawList* list = nullptr;
  };

  /// However still the picture, one frame in this many is painted, in case a change escaped.
  static constexpr int kLongestRepeat = 60;

  /// Whether the views paint what those remembered did. When they do not, they are remembered.
  bool Repeats(std::span<const View> views);
  /// The next frame counts as new, as after the window was uncovered.
  void Forget() { kept.clear(); }

 private:
  /// All that a view painted last time that could change its picture.
  struct Kept {
    Painter::Surface surface;
    std::optional<Color> clear;
    Rect view;
    float pixelsPerUnit = 0;
    std::vector<DrawList::Entry> entries;
    std::vector<MaterialProperties> materials;
    /// Of the textures among the pictures, in their order: their pixels may change in place.
    std::vector<std::uint64_t> revisions;
  };

  bool Matches(const Kept& kept, const View& view) const;
  void Remember(std::span<const View> views);

  std::vector<Kept> kept;
  int repeats = 0;
};

}  // namespace keepward
