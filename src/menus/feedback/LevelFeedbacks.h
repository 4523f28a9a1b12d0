#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;
class LevelManager;

/// Celebrates each cleared wave.
class LevelFeedbacks final : public Component {
 public:
  void PlayWaveEndFeedback();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Ref<FeedbackPlayer> onWaveEndFeedback;

  Ref<LevelManager> levelManager;

  DESIGNER_FIELDS(LevelFeedbacks, onWaveEndFeedback)
};

}  // namespace keepward
