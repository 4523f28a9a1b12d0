#pragma once

#include "engine/ui/widgets/Scrollbar.h"

namespace keepward {

/// Moves content that is taller than its viewport up and down: by wheel, drag, flick and scrollbar,
/// and to wherever the selection goes.
class ScrollView final : public UiComponent,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IScrollHandler {
 public:
  Ref<UiRect> Content() const { return content; }

  /// 1 at the top and 0 at the bottom; 1 when everything fits.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  /// Scrolls as little as shows all of a rectangle under the content.
  void Reveal(const Ref<UiRect>& item);

  void OnPointerDown(const PointerEvent&) override { velocity = 0; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnScroll(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void CheckContent() const override;

 private:
  void LateUpdate() override;
  void FollowSelection(Ref<SceneObject> selected);
  void Coast(float seconds);
  Ref<UiRect> Viewport() const { return UiRect::Of(content->GetObject()->Parent()); }
  /// How far the content's top is above the viewport's, and how far it may be.
  float Offset() const { return content->AnchoredPosition().y; }
  float Range() const { return std::max(0.0f, content->Height() - Viewport()->Height()); }
  void SetOffset(float offset);

  /// Anchored to the top of its parent, the viewport, which masks it.
  Ref<UiRect> content;
  /// Optional, and hidden while everything fits.
  Ref<Scrollbar> scrollbar;
  /// Canvas units for a notch of the wheel.
  float wheelStep = 90;

  bool dragging = false;
  float lastDragY = 0;
  float draggedThisFrame = 0;
  float velocity = 0;

  DESIGNER_FIELDS(ScrollView, content, scrollbar, wheelStep)
};

}  // namespace keepward
