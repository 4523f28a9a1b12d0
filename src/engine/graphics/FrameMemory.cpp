/*
 * Compares the views about to be painted with a copy of those painted last, and replaces the copy
 * when they differ. `Repeats` is the way in: it asks `Matches` about each pair of views in order
 * and calls `Remember` on any difference.
 */
#include "engine/graphics/FrameMemory.h"

#include <algorithm>

#include "engine/graphics/Texture.h"

namespace keepward {
namespace {

bool SameSurface(const Painter::Surface& a, const Painter::Surface& b) {
  return a.framebuffer == b.framebuffer && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height;
}

bool SameCorner(const QuadCorner& a, const QuadCorner& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool SameEntry(const DrawList::Entry& a, const DrawList::Entry& b) {
  return a.picture == b.picture && std::ranges::equal(a.quad, b.quad, SameCorner) &&
         a.unitLength == b.unitLength && a.material == b.material && a.isOutline == b.isOutline;
}

// Goes by the order of the entries, so two results are comparable once the entries are known to be
// equal.
void AppendRevisions(const DrawList& list, std::vector<std::uint64_t>& to) {
  for (const DrawList::Entry& entry : list.Entries()) {
    if (const auto* texture = std::get_if<const Texture*>(&entry.picture.source)) {
      to.push_back((*texture)->Revision());
    }
  }
}

}  // namespace

bool FrameMemory::Repeats(std::span<const View> views) {
  // After 60 repeats in a row this is false even for equal views, which has the frame painted and
  // the count started again.
  const bool same = repeats < kLongestRepeat && kept.size() == views.size() &&
                    std::ranges::equal(kept, views, [this](const Kept& old, const View& view) {
                      return Matches(old, view);
                    });
  if (same) {
    ++repeats;
  } else {
    Remember(views);
  }
  return same;
}

bool FrameMemory::Matches(const Kept& old, const View& view) const {
  const DrawList& list = *view.list;
  if (!SameSurface(old.surface, view.surface) || old.clear != view.clear ||
      old.view != list.View() || old.pixelsPerUnit != list.PixelsPerUnit() ||
      !std::ranges::equal(old.entries, list.Entries(), SameEntry) ||
      !std::ranges::equal(old.materials, list.Materials())) {
    return false;
  }
  // Checked last, and read from the new list alone: the kept pictures are pointers from an earlier
  // frame, to be compared but not followed.
  std::vector<std::uint64_t> revisions;
  AppendRevisions(list, revisions);
  return revisions == old.revisions;
}

void FrameMemory::Remember(std::span<const View> views) {
  repeats = 0;
  kept.resize(views.size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    const DrawList& list = *views[i].list;
    Kept& into = kept[i];
    into.surface = views[i].surface;
    into.clear = views[i].clear;
    into.view = list.View();
    into.pixelsPerUnit = list.PixelsPerUnit();
    // A copy, since the caller's list may be refilled for the next frame. Assigning reuses the
    // storage already there.
    into.entries.assign(list.Entries().begin(), list.Entries().end());
    into.materials.assign(list.Materials().begin(), list.Materials().end());
    into.revisions.clear();
    AppendRevisions(list, into.revisions);
  }
}

}  // namespace keepward
