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
  /// Optional: as the wave that brings the map's boss starts.
  Ref<FeedbackPlayer> onBossWaveFeedback;

  Ref<LevelManager> levelManager;

  DESIGNER_FIELDS(LevelFeedbacks, onWaveEndFeedback, onBossWaveFeedback)
};

}  // namespace keepward
