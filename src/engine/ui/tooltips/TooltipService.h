#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/tooltips/TipPosition.h"
#include "engine/ui/tooltips/TooltipStyle.h"
#include "engine/ui/tooltips/TooltipWindow.h"

namespace keepward {

/// Keeps a scene's tooltip windows, one for each style, and knows where they go. When they open
/// and close is up to their sources, which go by the settings here.
class TooltipService final : public Component {
 public:
  /// The last one to wake.
  static inline Ref<TooltipService> Instance;

  /// The style's window, which is made, hidden, when it is first asked for.
  Ref<TooltipWindow> WindowFor(Ref<TooltipStyle> style);
  /// Tells the source of every window to give up, and hides them all.
  void HideAll();

  Ref<Canvas> GetCanvas() const { return GetComponentInParent<Canvas>(); }
  /// What an object covers, in the world coordinates of the canvas: its rectangle, or for an object
  /// of the world its renderers or else its collider as the main camera sees them.
  Rect BoundsOf(const SceneObject& object) const;
  /// Puts the window against `target`, which is in those same coordinates. The positions at the
  /// pointer and on the canvas need no target.
  void Place(TooltipWindow& window, TipPosition tip, Rect target) const;

  bool tooltipsEnabled = true;
  /// Tooltips open on a held touch or a selection rather than on a hover.
  bool touchSupport = false;
  /// Seconds of real time.
  float hoverDelay = 0.2f;
  /// Whether sources are to keep their windows on the screen.
  bool overflowProtection = true;
  /// Stands on both sides of a text's name in a window's template.
  std::string delimiter = "%";

 protected:
  void Awake() override { Instance = this; }
  void CheckContent() const override;

 private:
  /// The parent of the windows; without one, this object.
  Ref<SceneObject> container;
  /// Canvas units between a window and its target.
  float gap = 8;
  /// How much room the cursor's picture takes right of and below the pointer.
  float cursorSize = 28;

  OrderedMap<Ref<TooltipStyle>, Ref<TooltipWindow>> windows;

  DESIGNER_FIELDS(TooltipService, tooltipsEnabled, touchSupport, hoverDelay, overflowProtection,
                  delimiter, container, gap, cursorSize)
};

}  // namespace keepward
