#pragma once

#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/UiRect.h"

namespace keepward {

/// Runs the layout groups and fitters: once a frame, and only those under which something changed.
class Layout final : public System {
 public:
  Layout() : System({Phase::Layout}) {}

  /// Notes that the room which the object asks for, or has to share out, may have changed.
  static void MarkDirty(const SceneObject& object);
  /// Lays out the rectangle and everything shown under it at once, even while it is inactive.
  static void RebuildNow(const Ref<UiRect>& rect);
  /// Does at once all the rebuilding that is waiting for the end of the frame.
  static void Flush();

  /// What the object's content asks for: its layout group or else its graphic, overruled by its
  /// `LayoutElement`.
  static SizeRequest Measure(const Ref<UiRect>& rect, LayoutAxis axis);
  static float PreferredWidth(const Ref<UiRect>& rect) {
    return Measure(rect, kHorizontal).preferred;
  }
  static float PreferredHeight(const Ref<UiRect>& rect) {
    return Measure(rect, kVertical).preferred;
  }
  /// What it asks of the group that it is in: a size of its own or from a fitter comes before its
  /// content's.
  static SizeRequest MeasureAsChild(const Ref<UiRect>& rect, LayoutAxis axis);

  /// How many rebuilds there have been.
  int RebuildCount() const { return rebuildCount; }

 private:
  void Run(Phase) override { Flush(); }

  std::vector<Ref<SceneObject>> dirty;
  bool rebuilding = false;
  int rebuildCount = 0;
};

}  // namespace keepward
