#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/events/Notices.h"

namespace keepward {

/// The upright bar beside a `ScrollView`, which it shows and can move.
class Scrollbar final : public UiComponent, public IPointerDownHandler, public IDragHandler {
 public:
  /// `position` runs from 0 at the bottom to 1 at the top.
  void Show(float position, float visibleShare);

  /// Raised with the position that the player drags it to.
  Event<float> OnDragged;

  void OnPointerDown(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void CheckContent() const override;

 private:
  /// A child that stretches over the bar; its vertical anchors are set here.
  Ref<UiRect> handle;
  float minHandleLength = 48;
  /// From the handle's middle to where it was taken hold of.
  float grip = 0;

  DESIGNER_FIELDS(Scrollbar, handle, minHandleLength)
};

}  // namespace keepward
