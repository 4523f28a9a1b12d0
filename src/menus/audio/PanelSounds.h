#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Sounds every screen of the scene that holds up the game, as it opens and as it closes. The
/// tower menu, which opens at every click on a plot, and the level-won screen, which brings its
/// own fanfare, are left out. Like the `UIManager`, it finds the screens when it wakes.
class PanelSounds final : public Component {
 private:
  void Awake() override;
  void HandleOpened();
  void HandleClosed();

  /// Either may be left out.
  Ref<FeedbackPlayer> onOpenFeedback;
  Ref<FeedbackPlayer> onCloseFeedback;

  DESIGNER_FIELDS(PanelSounds, onOpenFeedback, onCloseFeedback)
};

}  // namespace keepward
