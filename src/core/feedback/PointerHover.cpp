/*
 * Remembers the last state of each chain, at first not hovered, and plays the chain only when that
 * state changes.
 */
#include "core/feedback/PointerHover.h"

#include "engine/animation/FeedbackPlayer.h"

namespace keepward {

void PointerHover::SetHovered(Ref<FeedbackPlayer> feedback, bool hovered) {
  if (!feedback || std::exchange(OnHoverFeedbacksActivated[feedback], hovered) == hovered) return;
  feedback->SetDirection(hovered ? FeedbackDirection::Forwards : FeedbackDirection::Backwards);
  feedback->Play();
}

}  // namespace keepward
