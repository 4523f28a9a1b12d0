#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Outlines a unit while the pointer is over it.
/// TODO: draw the outline; so far it only remembers the frame in which it was asked for.
class HighlightOutline2 final : public Component {
 public:
  void HighlightObject() { highlightedFrame = Time::Frame(); }
  bool IsHighlighted() const { return highlightedFrame == Time::Frame(); }
  /// Takes in the renderers that the object's look gained or lost.
  void UpdateRenderer() {}

 private:
  int64_t highlightedFrame = -1;
};

}  // namespace keepward
