#pragma once

namespace keepward {

class DrawList;

/// Something drawn over every camera's picture, in pixels from the bottom left of the screen.
/// It shows from `Stage::AddOverlay` until it is removed or destroyed.
class Overlay {
 public:
  virtual ~Overlay() = default;

  /// Higher ones cover lower ones; equal ones go in the order they were added.
  virtual int OverlayOrder() const = 0;
  virtual void DrawOverlay(DrawList& list) const = 0;
};

}  // namespace keepward
