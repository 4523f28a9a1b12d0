#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;

/// Plays a hover chain once forwards as the pointer arrives and once backwards as it leaves,
/// however often it is told of either.
class PointerHover final : public Component {
 public:
  void OnObjectPointed(Ref<FeedbackPlayer> feedback) { SetHovered(feedback, true); }
  void OnObjectUnpointed(Ref<FeedbackPlayer> feedback) { SetHovered(feedback, false); }

 private:
  void SetHovered(Ref<FeedbackPlayer> feedback, bool hovered);

  std::unordered_map<Ref<FeedbackPlayer>, bool> OnHoverFeedbacksActivated;
};

}  // namespace keepward
