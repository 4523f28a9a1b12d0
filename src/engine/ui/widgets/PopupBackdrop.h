#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Notices.h"

namespace keepward {

/// Lies unseen behind a popup and takes whatever the pointer does beside it, so that none of it
/// reaches the popup's ancestors.
class PopupBackdrop final : public Component,
                            public IPointerDownHandler,
                            public IPointerClickHandler,
                            public IDragHandler,
                            public IScrollHandler {
 public:
  Event<> OnClick;

  void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }
  void OnPointerDown(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnScroll(const PointerEvent&) override {}
};

}  // namespace keepward
