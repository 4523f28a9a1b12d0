#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Notices.h"

namespace keepward {

class FeedbackPlayer;

/// Plays a button's hover feedback whenever it is hovered or selected, so that the pointer, the
/// keys and the gamepad all make it swell alike, and undoes it when the hover ends. A button
/// hidden in mid-hover is put back as it was, ready for the next time it shows.
class PlayFeedbacksOnHover final : public Component,
                                   public IPointerEnterHandler,
                                   public IPointerExitHandler,
                                   public IPointerClickHandler,
                                   public ISelectHandler,
                                   public IDeselectHandler {
 public:
  void PlayOnHoverEntryFeedbacks();
  /// Plays the undoing feedback, or the hover feedback backwards without one.
  void PlayOnHoverExitFeedbacks();
  /// Puts back at once what the hover changed, and rewinds the feedback.
  void PlayOnExitFeedbacks();
  /// Hands the pointer's entry on to the nearest of the ancestors that listens for it, for a
  /// button that lies inside another hovered element.
  void PassEventToParent(const PointerEvent& event);

  bool HasPlayedHoverFeedback() const { return _hasPlayedHoverFeedback; }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  void OnDisable() override;
  void CheckContent() const override;

  Ref<FeedbackPlayer> OnHoverFeedback;
  /// Optional.
  Ref<FeedbackPlayer> OnUnHoverFeedback;
  bool _hasPlayedHoverFeedback = false;

  DESIGNER_FIELDS(PlayFeedbacksOnHover, OnHoverFeedback, OnUnHoverFeedback)
};

}  // namespace keepward
